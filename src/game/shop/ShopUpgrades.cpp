// The upgrade dialog, the item tab with its dialog, and the direct item
// buttons.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Toast.h"
#include "game/shop/SelectItem.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopRefs.h"
#include "game/state/GameManager.h"
#include "game/text/StringTable.h"

namespace game {

using G = GameManager;
using shopref::setActive;
using shopref::setText;

// Only opens a dialog or a notice; the coins are taken in OnclickUpgradeInDialog. A negative level
// means the weapon is not owned, and the press is ignored.
void ShopController::OnClickUpgrade() {
  int level = G::levelUpgrade[id];
  if (level < 0) return;
  ButtonSound();
  if (level >= 5) {
    auto* platform = world().service<ink::Platform>();
    // This toast follows the device language instead of going through Tr, and is English when
    // there is no platform service.
    bool vietnamese = platform && platform->systemLanguage() == "vi";
    if (auto* toast = world().service<ink::ToastService>())
      toast->show(StringTable::text(kMaxLevelToast, vietnamese ? Language::Vietnamese : Language::English));
  } else if (G::TotalCoin < numberUpgradeWeapon[id][level + 1]) {
    OpenNotEnoughCoins("gold_weapon");
  } else {
    FillUpgradeDialog(level);
    // Weapon 0 has a text per upgrade, indexed by the current level: at level 0, DesUpgrade[0]
    // describes level 1. Each other weapon keeps one text throughout.
    setText(texhMeshDesUpgrade, id >= 1 ? DesUpgrade1[id - 1] : DesUpgrade[level]);
    if (ink::GameObject* dialog = SystemUpgrade.get()) dialog->setPosition(kShownAt);
  }
  if (G::Tutorial == 1 && tutorialShop == 0) {
    tutorialShop = 1;
    ShowHand(0, false);
    ShowHand(1, true);
  }
}

// Needs a level from 0 to 4, as it reads the picture and price of level + 1. The labels count from
// 1, so level 0 shows "1" and "2"; both pictures are then the same, since levels 0 and 1 share
// one.
void ShopController::FillUpgradeDialog(int level) {
  if (ink::SpriteRenderer* now = ImageUpgradeNow.get()) now->setSprite(SpriteWeapon[id][level]);
  if (ink::SpriteRenderer* next = ImageUpgradeNext.get()) next->setSprite(SpriteWeapon[id][level + 1]);
  setText(texhMeshCoinUpgradeInDialog, std::to_string(numberUpgradeWeapon[id][level + 1]));
  setText(texhMeshNow, std::to_string(level + 1));
  setText(texhMeshNext, std::to_string(level + 2));
}

void ShopController::OnclickUpgradeInDialog() {
  int level = G::levelUpgrade[id];
  if (level < 0) return;
  // At level 5 this reads the closing 0 of the price row, so the coin test below passes and only
  // level < 5 stops another purchase.
  int cost = numberUpgradeWeapon[id][level + 1];
  if (G::TotalCoin >= cost && level < 5) {
    G::TotalCoin -= cost;
    int now = level + 1;
    G::levelUpgrade[id] = now;
    setText(texhMeshCoinUpgrade[id], std::to_string(numberUpgradeWeapon[id][now + 1]));
    if (now < 5) {
      FillUpgradeDialog(now);
      if (id == 0) setText(texhMeshDesUpgrade, DesUpgrade[now]);
    } else if (ink::GameObject* dialog = SystemUpgrade.get()) {
      // Level 5 has no next picture or price to show, so the dialog is put away instead of
      // refilled.
      dialog->setPosition(kParkedAt);
    }
  } else if (level <= 4) {
    if (ink::GameObject* dialog = SystemUpgrade.get()) dialog->setPosition(kParkedAt);
    OnclickbtnCoin();
  }
  if (G::Tutorial == 1 && tutorialShop == 1) {
    tutorialShop = 2;
    ShowHand(1, false);
    ShowHand(2, true);
    SetLocked("btnUpgrade", true);
    SetLocked("btnClose", false);
  }
  Save();
}

void ShopController::OnclickbtnClose() {
  // The upgrade dialog is hidden by moving it to its parking place, the item dialog by
  // deactivating it; one close handler serves both.
  if (ink::GameObject* dialog = SystemUpgrade.get()) dialog->setPosition(kParkedAt);
  setActive(SystemItem, false);
  if (G::Tutorial == 1 && tutorialShop == 2) {
    ShowHand(2, false);
    ShowHand(3, true);
    G::Tutorial = 2;
    SetLocked("btn-back", false);
  }
}

void ShopController::onClickItemList(ink::GameObject& item) {
  ButtonSound();
  // A missing or out-of-range index leaves c as it was, so a badly wired entry cannot index past
  // the item tables.
  if (auto* select = item.GetComponent<SelectItem>(); select && select->index >= 0 && select->index < kItems)
    c = select->index;
}

void ShopController::OnclickBuyItem(ink::GameObject&) {
  if (G::TotalCoin >= numberPriceItemInt[c]) {
    setText(priceItemInDialog, numberPriceItem[c]);
    setText(DesItemInDialog, DesPriceItem[c]);
    if (ink::SpriteRenderer* icon = ImageBuyItem.get()) icon->setSprite(imageItem[c]);
    setActive(SystemItem, true);
  } else {
    OpenNotEnoughCoins("gold_item");
  }
}

void ShopController::ObclickBuyItemInDialog() { BuyItem(c); }

void ShopController::ClickBuyHealth(int idItem) { BuyItem(idItem); }

// Checks the coins itself, because ClickBuyHealth comes here without the dialog, and because the
// dialog stays open after a potion purchase, so a second press may find too few coins.
void ShopController::BuyItem(int idItem) {
  auto shortOfCoins = [this] {
    setActive(SystemItem, false);
    OnclickbtnCoin();
  };
  if (idItem == 0 || idItem == 1) {
    int& held = idItem == 0 ? G::numberHealth : G::numberBigHealth;
    int price = numberPriceItemInt[idItem];
    // Potions stop at 99: holding 98 still buys one, while holding 99 changes nothing and costs
    // nothing.
    if (held <= 98 && G::TotalCoin >= price) {
      G::TotalCoin -= price;
      held += 1;
    } else if (held <= 98) {
      shortOfCoins();
    }
  } else if (idItem == 2) {
    if (G::Dog == 0 && G::TotalCoin >= numberPriceItemInt[2]) {
      G::TotalCoin -= numberPriceItemInt[2];
      G::Dog = 1;
      setActive(SystemItem, false);
    } else if (G::Dog == 0) {
      shortOfCoins();
    } else {
      // The dog is already owned, so the dialog closes without a charge.
      setActive(SystemItem, false);
    }
  }
  Save();
}

}  // namespace game
