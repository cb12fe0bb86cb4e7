// The shop's advert offers: weapons and items unlocked by videos, and gold
// videos.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/AdsVideoController.h"
#include "game/shop/DialogGoToShop.h"
#include "game/shop/SelectItem.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopRefs.h"
#include "game/state/GameManager.h"

namespace game {

using G = GameManager;
using shopref::setActive;
using shopref::setText;

namespace {

std::string progressText(int watched, int needed) { return std::to_string(watched) + "/" + std::to_string(needed); }

}  // namespace

// A negative level means the weapon is still locked, and weapons 0 and 1 get no video offer.
// Progress reads as watched/needed, such as "1/3". Item button 2 belongs to the dog and hides once
// it is owned.
void ShopController::CheckBtnAds() {
  for (int i = 0; i < kWeapons; ++i) {
    bool offered = G::levelUpgrade[i] < 0 && i != 0 && i != 1;
    setActive(btnAds[i], offered);
    if (offered) setText(txtAdsWeapon[i], progressText(G::countAdsWeapon[i], countAdsWeapon[i]));
  }
  setActive(btnAdsItem[2], G::Dog <= 0);
  for (int i = 0; i < kItems; ++i) setText(txtAdsItem[i], progressText(G::countAdsItem[i], countAdsItem[i]));
}

// Without a controller the request is dropped and `onWatched` does not run. Callers capture a bare
// `this`, which is valid only because of the `self.alive()` test.
void ShopController::RequestVideo(const std::string& placement, std::function<void()> onWatched) {
  if (!AdsVideoController::singleton) return;
  // The answer comes at the end of a frame; the shop may be gone by then.
  ink::ObjectRef self(gameObject());
  AdsVideoController::singleton->ShowRewardedVideo(placement, [self, onWatched](bool watched) {
    if (watched && self.alive()) onWatched();
  });
}

void ShopController::WatchAdsWeapon(int idWeapon) {
  // The index is checked here because UnlockWeaponByVideo uses it unchecked.
  if (idWeapon >= 0 && idWeapon < kWeapons)
    RequestVideo("unlock_weapon", [this, idWeapon] { UnlockWeaponByVideo(idWeapon); });
}

void ShopController::UnlockWeaponByVideo(int idWeapon) {
  G::countAdsWeapon[idWeapon] += 1;
  // With 3 videos needed, the first two only refresh the text and the third goes on to unlock.
  if (G::countAdsWeapon[idWeapon] < countAdsWeapon[idWeapon]) {
    setText(txtAdsWeapon[idWeapon], progressText(G::countAdsWeapon[idWeapon], countAdsWeapon[idWeapon]));
    return;
  }
  // A weapon that already has a level, for example one bought while the video ran, keeps it.
  if (G::levelUpgrade[idWeapon] < 0) {
    G::levelUpgrade[idWeapon] = 0;
    setText(texhMeshCoinUpgrade[idWeapon], std::to_string(numberUpgradeWeapon[idWeapon][1]));
  }
  Save();
  setActive(btnAds[idWeapon], false);
}

void ShopController::WatchAdsItem(int idItem) {
  if (idItem >= 0 && idItem < kItems) RequestVideo("unlock_health", [this, idItem] { GrantItemVideo(idItem); });
}

void ShopController::GrantItemVideo(int idItem) {
  G::countAdsItem[idItem] += 1;
  if (G::countAdsItem[idItem] < countAdsItem[idItem]) {
    setText(txtAdsItem[idItem], progressText(G::countAdsItem[idItem], countAdsItem[idItem]));
    return;
  }
  if (idItem == 2) {
    G::Dog = 1;
  } else if (idItem == 1) {
    G::numberBigHealth += 1;
    // Starting again from 0 lets the same item be earned repeatedly. The dog's count is not reset,
    // as it is granted once.
    G::countAdsItem[1] = 0;
  } else {
    G::numberHealth += 1;
    G::countAdsItem[0] = 0;
  }
  // Comes after the reset, so the text returns to "0/needed", and hides the dog's button.
  CheckBtnAds();
  Save();
}

void ShopController::onClickGoldList(ink::GameObject& item) {
  ButtonSound();
  auto* select = item.GetComponent<SelectItem>();
  // Entries with another index, or without a SelectItem, only make the click sound.
  if (select && select->index == -1) AdsVideoController::ShowRewardedVideo("shop_gold");
}

void ShopController::WatchVideoGoldSuccess() {
  G::TotalCoin += CoinsByStage();
  // The coins are paid whether or not a dialog exists to be parked.
  if (DialogGoToShop* dialog = dialogEnoughGold.get()) dialog->gameObject().setPosition(kParkedAt);
}

}  // namespace game
