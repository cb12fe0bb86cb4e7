// Set-up, the per-frame refresh, the tabs, leaving and the tutorial locks of
// the shop.
#include "game/shop/ShopController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "game/audio/AudioController.h"
#include "game/services/AdsVideoController.h"
#include "game/shop/DialogGoToShop.h"
#include "game/shop/ShopRefs.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"
#include "game/ui/LockedLook.h"
#include "game/ui/WorldWidgets.h"

namespace game {

using G = GameManager;

using shopref::setActive;
using shopref::setText;

// Sets `id` to the equipped weapon before anything else, because the demo figure, the marker and
// the row highlight are all chosen by it.
void ShopController::Start() {
  world().time().timeScale = 1.0f;
  id = G::indexVukhi;
  SpawnDemoStick();
  if (ink::GameObject* marker = EquipOneWeapon.get()) marker->setLocalPosition(posWeapon[id]);
  CheckBtnAds();
  // Has to follow `CheckBtnAds`: a tutorial lesson hides the weapon advert buttons, and that must
  // be the last word on them.
  ApplyTutorialLock();
  for (int i = 0; i < kWeapons; ++i) {
    int level = G::levelUpgrade[i];
    // Level -1 means not owned, so the same expression covers both prices: -1 reads entry 0, the
    // buy price, and 2 reads entry 3, the step to level 3. Level 5 reads the closing 0, and the
    // branch below then switches to the maximum mark.
    setText(texhMeshCoinUpgrade[i], std::to_string(numberUpgradeWeapon[i][level + 1]));
    if (level == 5) {
      setActive(SpriteMax[i], true);
      setActive(CoinMax[i], false);
    }
  }
  ShowRowHighlight();
  setText(_txtCoinAdsShop, std::to_string(CoinsByStage()));
  // The bonus lines start at level 1, hence the shift: level 5 reads entry 4, the last one, and
  // level 0 or an unowned weapon gives an empty text.
  setText(txtDesPunch, G::levelUpgrade[0] >= 1 ? DesUpgrade[G::levelUpgrade[0] - 1] : std::string());
}

// Rewrites counters and rows from `GameManager` each frame, so a purchase shows up without being
// announced. The row prices and the punch line are not among them; code that changes a level must
// refresh those itself.
void ShopController::Update() {
  setText(texhMeshTotalCoin, std::to_string(G::TotalCoin));
  setText(texhMeshHealth, std::to_string(G::numberHealth));
  setText(texhMeshHealthMax, std::to_string(G::numberBigHealth));
  setActive(btnQuipWeapon, G::levelUpgrade[id] >= 0 && id != G::indexVukhi);
  if (G::Dog > 0) {
    setActive(Dog, true);
    setActive(btnAdsItem[2], false);
    setActive(DogPrice, false);
  }
  for (int i = 0; i < kWeapons; ++i) {
    int level = G::levelUpgrade[i];
    // An unowned weapon must leave the loop here, since its negative level would index the tables
    // below out of range. Owned levels are shown one higher, so level 0 reads "1" and "0" stays
    // free for not owned.
    if (level < 0) {
      setText(lvVukhi[i], "0");
      continue;
    }
    setActive(Lockkhoa[i], false);
    setText(damageweapon[i], damageVukhi[i][level]);
    setText(lvVukhi[i], std::to_string(level + 1));
    if (level == 5) {
      setActive(SpriteMax[i], true);
      setActive(CoinMax[i], false);
    }
    // The level test is needed beside the price test: at level 5 the price entry is 0, which any
    // coin total would satisfy.
    setActive(UpgradeAnimation[i], G::TotalCoin >= numberUpgradeWeapon[i][level + 1] && level <= 4);
    if (i >= 1)
      if (ink::SpriteRenderer* icon = imgWeapon[i - 1].get()) icon->setSprite(SpriteWeapon[i][level]);
  }
}

// Does nothing when the table, the pool or a valid `id` is missing, leaving `currentDemoStick` as
// it was. A table at (1, 2, 0) puts the figure at (1.65, 0.5, 0).
void ShopController::SpawnDemoStick() {
  ink::GameObject* table = DemoTable.get();
  auto* pool = world().service<ink::ObjectPool>();
  if (!table || !pool || id < 0 || id >= kWeapons) return;
  ink::Vec3 at = table->position();
  ink::GameObject* stick =
      pool->spawn(Sticks[id], {at.x + kDemoOffset.x, at.y + kDemoOffset.y, at.z + kDemoOffset.z}, 0.0f, table);
  currentDemoStick = stick;
}

void ShopController::ShowRowHighlight() {
  for (int k = 0; k < kWeapons; ++k) {
    setActive(WeaponUp[k], k == id);
    setActive(WeaponDown[k], k != id);
  }
}

void ShopController::OnclickbtnShopWeapon() { SetTab(0); }

void ShopController::OnclickbtnItem() {
  setActive(btnQuipWeapon, false);
  SetTab(1);
}

void ShopController::OnclickbtnCoin() {
  setActive(btnQuipWeapon, false);
  SetTab(2);
}

// Goes through all the tabs instead of just the old and new one, so exactly one is open whatever
// was active before. `tab` must be 0 to 2.
void ShopController::SetTab(int tab) {
  indexbtnSHop = tab;
  for (int k = 0; k < kTabs; ++k) {
    setActive(systemAllShop[k], k == indexbtnSHop);
    setActive(btnAllShopON[k], k == indexbtnSHop);
    setActive(btnAllShopOFF[k], k != indexbtnSHop);
  }
}

void ShopController::onClickBack() {
  ButtonSound();
  if (AdsVideoController::singleton) AdsVideoController::singleton->ShowAdFull("INT_shop", nullptr);
  // The interstitial, if one shows, sits above the next scene; the map opens
  // regardless.
  Invoke("LoadSelectMap", 0.4f, [this] { world().loadScene("SelectMap"); });
}

// --- Tutorial ---

void ShopController::ApplyTutorialLock() {
  // Lesson 3 locks the shop only from 9000 coins up; with fewer, the shop stays fully usable.
  bool lesson1 = G::Tutorial == 1;
  bool lesson3 = G::Tutorial == 3 && G::TotalCoin > 8999;
  if (!lesson1 && !lesson3) return;
  // Locks everything first and then reopens the one row the lesson is about, so the order matters.
  // Lesson 1 passes 10 and so spares the last name in the list; lesson 3 locks all 11 and frees
  // `content-item2` again further down.
  SetAllNamesLocked(true, lesson1 ? kLockNames - 1 : kLockNames);
  for (int i = 0; i < kWeapons; ++i) {
    ui::SetLocked(btnUpgrades[i].get(), true);
    setActive(btnAds[i], false);
  }
  int open = lesson1 ? 0 : 1;
  ui::SetLocked(btnUpgrades[open].get(), false);
  if (lesson1) {
    ShowHand(0, true);
  } else {
    SetLocked("content-item2", false);
    // Hand 1 points at the staff's row button in this lesson (in the first it
    // points into the upgrade dialog).
    if (ink::GameObject* hand = HandTutorial[1].get())
      if (ink::GameObject* b = btnUpgrades[1].get()) {
        // The parent is changed first because the position set next is relative to it.
        hand->setParent(b, false);
        hand->setLocalPosition(ui::world::HandSpot(b));
      }
    ShowHand(1, true);
  }
}

void ShopController::SetLocked(const std::string& name, bool locked) {
  ui::SetLocked(world().find(name, true), locked);
}

void ShopController::SetAllNamesLocked(bool locked, int count) {
  for (int k = 0; k < count; ++k) SetLocked(GameobjectName[k], locked);
}

void ShopController::ShowHand(int hand, bool shown) { setActive(HandTutorial[hand], shown); }

// --- Shared helpers ---

void ShopController::ButtonSound() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

void ShopController::Save() { SaveGameController::SaveGame(); }

// The upper bounds are inclusive: stage 10 pays 1000 and stage 11 pays 2000. Past 50 the amount
// jumps from 5000 to 8000 and stays there.
int ShopController::CoinsByStage() {
  int k = G::key_stage;
  if (k <= 10) return 1000;
  if (k <= 20) return 2000;
  if (k <= 30) return 3000;
  if (k <= 40) return 4000;
  if (k <= 50) return 5000;
  return 8000;
}

// The placement is stored before the dialog moves into view, so a tap on its video button already
// uses the right one. Without a dialog the call has no effect.
void ShopController::OpenNotEnoughCoins(const std::string& place) {
  DialogGoToShop* dialog = dialogEnoughGold.get();
  if (!dialog) return;
  dialog->place = place;
  dialog->gameObject().setPosition(kShownAt);
}

}  // namespace game
