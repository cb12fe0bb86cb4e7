// The weapon list: selecting a row, equipping, buying, and the demo figure's
// moves.
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "game/shop/SelectItem.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopRefs.h"
#include "game/state/GameManager.h"

namespace game {

using G = GameManager;
using shopref::setActive;
using shopref::setText;

void ShopController::onClickWeaponList(ink::GameObject& item) {
  ButtonSound();
  // While a demo move plays the figure and the selection stay as they are.
  if (!isClickDemo) {
    auto* select = item.GetComponent<SelectItem>();
    if (select && select->index >= 0 && select->index < kWeapons) {
      id = select->index;
      ShowRowHighlight();
      if (id != G::indexVukhi) setActive(btnQuipWeapon, true);
      // Clearing the pool first removes the previous weapon's figure before the new one is
      // spawned; despawnAll is not limited to that figure.
      if (auto* pool = world().service<ink::ObjectPool>()) pool->despawnAll();
      SpawnDemoStick();
    }
  }
  if (G::Tutorial == 3 && tutorialShop == 1) {
    tutorialShop = 2;
    ShowHand(4, false);
    ShowHand(6, true);
  }
}

void ShopController::EquipMentWeapon() {
  // Level 0 already counts as owned. A weapon below 0 leaves the equipped index, marker and button
  // alone, but the tutorial steps below still run.
  if (G::levelUpgrade[id] >= 0) {
    G::indexVukhi = id;
    if (ink::GameObject* marker = EquipOneWeapon.get()) marker->setLocalPosition(posWeapon[id]);
    setActive(btnQuipWeapon, false);
  }
  if (G::Tutorial == 4) {
    G::Tutorial = 5;
    ShowHand(6, false);
    SetAllNamesLocked(false);
  }
  if (G::Tutorial == 3 && tutorialShop == 2) {
    tutorialShop = 3;
    ShowHand(6, false);
    ShowHand(3, true);
    SetAllNamesLocked(false);
    G::Tutorial = 10;
  }
}

// One row button serves both cases: an owned weapon is upgraded, any other is bought. It works on
// idItem and leaves the selection in id unchanged.
void ShopController::ClickBuyItem(int idItem) {
  if (idItem < 0 || idItem >= kWeapons) return;
  ButtonSound();
  if (G::levelUpgrade[idItem] >= 0) {
    UpgradeFromRow(idItem);
    return;
  }
  BuyWeapon(idItem);
  if (G::Tutorial == 3) {
    tutorialShop += 1;
    ShowHand(1, false);
    ShowHand(4, true);
  }
  CheckBtnAds();
}

void ShopController::OnClickBuy() {
  ButtonSound();
  if (G::levelUpgrade[id] >= 0) return;
  // The advert offer of a weapon ends once it is owned, whichever button bought it.
  if (BuyWeapon(id)) CheckBtnAds();
  if (G::Tutorial == 3 && tutorialShop == 1) {
    G::Tutorial = 4;
    ShowHand(5, false);
    ShowHand(6, true);
  }
}

// Charges entry 0 of the row and sets level 0, the lowest owned level; the row then shows entry 1,
// the first upgrade cost. Callers must check ownership first, because buying again would reset a
// higher level to 0. False means too few coins, with balance and level unchanged.
bool ShopController::BuyWeapon(int weapon) {
  int price = numberUpgradeWeapon[weapon][0];
  if (G::TotalCoin < price) {
    OpenNotEnoughCoins("gold_weapon");
    return false;
  }
  G::TotalCoin -= price;
  G::levelUpgrade[weapon] = 0;
  setText(texhMeshCoinUpgrade[weapon], std::to_string(numberUpgradeWeapon[weapon][1]));
  Save();
  return true;
}

// Upgrades at once, without the dialog. From level 4 it charges entry 5, stores level 5 and shows
// entry 6; at level 5 nothing is sold.
void ShopController::UpgradeFromRow(int weapon) {
  int level = G::levelUpgrade[weapon];
  int cost = numberUpgradeWeapon[weapon][level + 1];
  if (level <= 4 && G::TotalCoin >= cost) {
    if (weapon == 0) setText(txtDesPunch, DesUpgrade[level]);
    G::TotalCoin -= cost;
    G::levelUpgrade[weapon] = level + 1;
    setText(texhMeshCoinUpgrade[weapon], std::to_string(numberUpgradeWeapon[weapon][level + 2]));
  } else if (level <= 4) {
    OpenNotEnoughCoins("gold_weapon");
  }
  if (G::Tutorial == 1 && tutorialShop == 0) {
    ShowHand(0, false);
    ShowHand(3, true);
    G::Tutorial = 2;
    SetLocked("btn-back", false);
  }
  Save();
}

// Starts one demo move on the active figure. isClickDemo then blocks row selection and further
// demo clicks until EndDemoMove clears it.
void ShopController::onClickDemoTable() {
  ButtonSound();
  ink::GameObject* stick = currentDemoStick.get();
  if (!stick || !stick->activeInHierarchy() || isClickDemo) return;
  auto* anim = stick->GetComponent<ink::anim::SkeletonAnimation>();
  if (!anim) return;
  isClickDemo = true;
  skeletonAnimation = anim;
  demoListener_ =
      anim->animator().addCompleteListener([this](const ink::anim::Animation& entry) { AnimationComplete(entry); });
  std::string draw;
  // Redraws until the move differs from the previous one, so after the first play the two moves
  // alternate. AnimationName[1] and [2] must differ, or the loop could not end.
  do {
    draw = world().random().range(0, 1) == 0 ? AnimationName[1] : AnimationName[2];
  } while (draw == currentAnimationName);
  currentAnimationName = draw;
  // A figure without the move would never report its end and would freeze the list.
  if (!anim->setAnimation(currentAnimationName, false)) EndDemoMove();
}

void ShopController::AnimationComplete(const ink::anim::Animation&) { EndDemoMove(); }

// Reached both when the move completes and when it could not start. Removing the listener keeps
// one registration per move instead of one more per click; -1 marks that none is held.
void ShopController::EndDemoMove() {
  isClickDemo = false;
  if (ink::anim::SkeletonAnimation* anim = skeletonAnimation.get()) {
    anim->setAnimation(AnimationName[0], true);
    if (demoListener_ >= 0) anim->animator().removeListener(demoListener_);
  }
  demoListener_ = -1;
}

}  // namespace game
