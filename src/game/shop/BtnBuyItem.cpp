/*
 * Each click resolves the shop reference anew, and an empty one makes the click do nothing.
 */
#include "game/shop/BtnBuyItem.h"

#include "game/shop/ShopController.h"

namespace game {

void BtnBuyItem::ClickBuyItem() {
  if (ShopController* shop = shopController.get()) shop->ClickBuyItem(idBuyItem);
}

void BtnBuyItem::ClickBuyHealth() {
  if (ShopController* shop = shopController.get()) shop->ClickBuyHealth(idBuyItem);
}

}  // namespace game
