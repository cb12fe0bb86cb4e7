/*
 * Polls the shop's selected weapon on each update and swaps the upgrade and buy buttons: level 0
 * or higher counts as owned, a negative level as not.
 */
#include "game/shop/ShopSelectionPanel.h"

#include "game/shop/ShopController.h"
#include "game/shop/ShopRefs.h"
#include "game/state/GameManager.h"
#include "game/text/StringTable.h"

namespace game {

void ShopSelectionPanel::Update() {
  ShopController* s = shop.get();
  if (!s) return;
  bool owned = GameManager::levelUpgrade[s->id] >= 0;
  shopref::setActive(upgradeButton, owned);
  shopref::setActive(buyButton, !owned);
  shopref::setText(title, Tr(WeaponNameKey(s->id)));
}

}  // namespace game
