/*
 * Runs the map scene, from showing what progress has unlocked to sending the player into a stage,
 * the shop or the menu. A region tap stores the map and opens a stage window; a stage tap stores
 * the stage and loads the loading screen, which goes on to the fight. The choices live in
 * GameManager's static state, which is how they reach the next scene. The same state holds the
 * tutorial step, which decides the locked buttons and where the pointing hand goes. The gift panel
 * opens by button or by itself, and its grant comes back through WatchvideoGiftSuccess.
 */
#include "game/frontend/MapController.h"

#include <cmath>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/services/AdvertService.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/frontend/GiftRules.h"
#include "game/frontend/HandController.h"
#include "game/services/AdsVideoController.h"
#include "game/shop/SelectItem.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"
#include "game/ui/LockedLook.h"

namespace game {

namespace {
// An empty reference is skipped, so a scene may leave pieces unset.
void Show(const ink::ObjectRef& r, bool on) {
  if (ink::GameObject* o = r.get()) o->SetActive(on);
}
// Region r (2..6) is reached once the unlocked stage is past the regions before it.
bool RegionReached(int region, int unlocked) { return unlocked > 10 * (region - 1); }
}  // namespace

void MapController::buttonSound() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

void MapController::Start() {
  // Scaled waits, such as the 2 s before the gift panel's no-thanks button, need the scale back at
  // 1 if an earlier scene changed it.
  world().time().timeScale = 1.0f;
  // The list starts at region 2. With key_stage 11, entry 0 shows because 11 > 10, while entry 1
  // (region 3) stays hidden until 21.
  for (size_t i = 0; i < MapLevel.size(); ++i)
    Show(MapLevel[i], RegionReached(static_cast<int>(i) + 2, GameManager::key_stage));
  Show(switchMap, GameManager::key_stage > 10);
  bool endless = GameManager::key_stage > 20;
  Show(EndlessTong, endless);
  // A full turn ends at the angle it began from, so restarting the loop shows no jump.
  if (ink::GameObject* e = Endless.get(); e && endless)
    ink::Tweens::localRotate(*e, -360.0f, 2.0f).ease(ink::Ease::Linear).loops(-1, ink::LoopType::Restart);

  bool hard = GameManager::isHard;
  Show(MapHard, hard);
  Show(MapEasy, !hard);
  if (hard) showHardRegions();
  // The texts run opposite to the maps: Easytext goes with the hard map and Hardtext with the easy
  // one. OnclickSwitchMap keeps the same pairing.
  Show(Easytext, hard);
  Show(Hardtext, !hard);

  setUpTutorial();

  const ink::AdvertService* ads = world().service<ink::AdvertService>();
  Show(GiftCode, ads && ads->IsRewardedVideoAvailable());

  // The play counter is cleared only when the panel opens, so plays counted while the stage is
  // still below kAutoGiftStage are kept.
  if (GamePlayController::countPlayLevel >= kAutoGiftPlays && GameManager::stage >= kAutoGiftStage) {
    autoActive = true;
    Show(systemGift, true);
    GamePlayController::countPlayLevel = 0;
  } else {
    autoActive = false;
  }
}

void MapController::showHardRegions() {
  for (size_t i = 0; i < MapLevelHard.size(); ++i)
    Show(MapLevelHard[i], RegionReached(static_cast<int>(i) + 2, GameManager::key_stageHard));
}

void MapController::Update() {
  if (ink::TextMesh* t = texhMeshTotalCoin.get()) t->text = std::to_string(GameManager::TotalCoin);
  if (ink::TextMesh* t = texhMeshHealth.get()) t->text = std::to_string(GameManager::numberHealth);
  if (ink::TextMesh* t = texhMeshHealthMax.get()) t->text = std::to_string(GameManager::numberBigHealth);
  // The lesson's hand would point through the gift panel's dimming at a button it covers:
  // it waits out of sight, still bobbing, until the panel closes.
  if (ink::GameObject* hand = abc.get()) {
    const ink::GameObject* gift = systemGift.get();
    hand->setOpacity(kGiftHides, gift && gift->activeInHierarchy() ? 0.0f : 1.0f);
  }
}

void MapController::lock(const std::string& name, bool locked) { ui::SetLocked(world().find(name, true), locked); }

// Leaves one way forward: the first region or the shop is locked, the other opened, the menu
// button locked as well, and the hand placed at the open one.
void MapController::leadTo(bool shop) {
  lock("btn-select-map-1", shop);
  lock("btn-go-shop", !shop);
  lock("btn-return-menu", true);
  if (shop)
    placeHand({5.0f, -1.0f, 0}, -0.7f);
  else
    placeHand({2.5f, 3.5f, 0}, 3.2f);
}

void MapController::setUpTutorial() {
  switch (GameManager::Tutorial) {
    case 0:
      leadTo(false);
      GameManager::indexVukhi = 4;  // the first stage is fought with the lent sword
      break;
    case 1:
      GameManager::indexVukhi = 0;
      leadTo(true);
      // Index 4 is the sword lent in step 0 through indexVukhi; the size check guards the access
      // to that entry.
      if (GameManager::levelUpgrade.size() > 4) GameManager::levelUpgrade[4] = -1;  // the sword goes back
      break;
    case 2:
      leadTo(false);
      break;
    case 3:
      // The lead to the shop starts at 9000 coins. With fewer, step 3 places no hand and locks
      // nothing here.
      if (GameManager::TotalCoin > 8999) leadTo(true);
      break;
    default:
      break;
  }
}

// abc is overwritten without destroying what it held, so an earlier hand has to go through
// destroyHand first. Without the template service, or if no hand is made, abc stays as it was.
void MapController::placeHand(ink::Vec3 position, float bobToY, float angle) {
  auto* templates = world().service<ink::Templates>();
  ink::GameObject* hand = templates ? templates->instantiate(HandTutorial, position, angle) : nullptr;
  if (!hand) return;
  if (auto* h = hand->GetComponent<HandController>()) h->Move(bobToY);
  abc = hand;
}

void MapController::destroyHand() {
  if (ink::GameObject* h = abc.get()) world().destroy(h);
  // Clearing the reference keeps Update off the destroyed hand and makes a second call harmless.
  abc = {};
}

void MapController::onClickMap(const SelectItem& item) {
  Show(WindowsStage, true);
  GameManager::map = item.index;
  if (GameManager::Tutorial == 0) {
    destroyHand();
    // The wait matters because pointUpAt measures the stage button where it stands at that moment,
    // and the window has only just been shown.
    Invoke("HandHand", kHandDelay, [this] { HandHand(); });
  } else if (GameManager::Tutorial == 2) {
    destroyHand();
    Invoke("HandHand1", kHandDelay, [this] { HandHand1(); });
  }
}

void MapController::onClickMapHard(const SelectItem& item) {
  Show(WindowsStageHard, true);
  GameManager::map = item.index;
}

void MapController::HandHand() { pointUpAt("btn-stage-1", {-2.65f, 2.05f, 0}, 1.7f); }

void MapController::HandHand1() { pointUpAt("btn-stage-2", {-1.26f, 2.05f, 0}, 1.7f); }

void MapController::pointUpAt(const std::string& name, ink::Vec3 fallback, float fallbackBobToY) {
  constexpr float kTipAbove = 0.47f;   // units from the hand's centre up to its fingertip
  constexpr float kTipAside = -0.03f;  // units from the hand's centre across to its fingertip
  constexpr float kReach = 0.1f;       // units the fingertip reaches over the rim at the top
  constexpr float kBob = 0.3f;         // units the hand bobs down
  const ink::GameObject* button = world().find(name, true);
  const auto* tc = button ? button->GetComponent<ink::TouchCollider>() : nullptr;
  if (!tc) {
    placeHand(fallback, fallbackBobToY);
    return;
  }
  const ink::Vec2 at = button->transformPoint(tc->offset);
  // The rim is the lower edge of the touch area. For a centre at (0, 2) and a scaled height of 1,
  // rim is 1.5 and top 1.5 + 0.1 - 0.47 = 1.13. The hand then sits at x 0.03 and bobs between 1.13
  // and 0.83, its fingertip reaching 1.6 at the top.
  const float rim = at.y - tc->size.y * std::abs(button->lossyScale().y) * 0.5f;
  const float top = rim + kReach - kTipAbove;
  placeHand({at.x - kTipAside, top, 0}, top - kBob, 0.0f);
}

void MapController::onClickInGame(const SelectItem& item) {
  buttonSound();
  a = item.index;
  // Stage, map and tutorial step have to be set before loadScene, since the scenes that follow
  // rely on them.
  GameManager::stage = item.index;
  // The endless stage has no region of its own: it wears the last region's looks.
  if (item.index > GameManager::kStageCount) GameManager::map = 6;
  if (GameManager::Tutorial == 2) GameManager::Tutorial = 3;
  // The scene load below follows whether or not an advert is asked for, and no callback ties the
  // two together.
  if (GameManager::key_stage > 2 && AdsVideoController::singleton)
    AdsVideoController::singleton->ShowAdFull("INT_stage", nullptr);
  world().loadScene("Loading");
}

void MapController::OnclickSwitchMap() {
  if (GameManager::isHard) {
    Show(MapHard, false);
    Show(MapEasy, true);
    GameManager::isHard = false;
    Show(Hardtext, true);
    Show(Easytext, false);
  } else {
    Show(MapHard, true);
    Show(MapEasy, false);
    showHardRegions();
    // Start reads this flag, so the map opens on the same side when the player comes back.
    GameManager::isHard = true;
    Show(Easytext, true);
    Show(Hardtext, false);
  }
}

void MapController::onClickShop() {
  buttonSound();
  Invoke("LoadShop", kLeaveDelay, [this] { LoadShop(); });
}

void MapController::onClickMenu() {
  buttonSound();
  Invoke("LoadMenu", kLeaveDelay, [this] { LoadMenu(); });
}

void MapController::LoadShop() { world().loadScene("shop"); }

void MapController::LoadMenu() { world().loadScene("Menu"); }

void MapController::OnclickGiftCode() {
  buttonSound();
  Show(systemGift, true);
}

void MapController::OnclickNothank() {
  buttonSound();
  Show(systemGift, false);
}

void MapController::OnclickWatchVideo() {
  buttonSound();
  // The panel stays open here; it closes in WatchvideoGiftSuccess or through the no-thanks button.
  AdsVideoController::ShowRewardedVideo(autoActive ? "back_gift" : "main_gift");
}

void MapController::WatchvideoGiftSuccess() {
  // The grant goes by GameManager::BonusGift, the kind last drawn, and not by anything read from
  // this panel.
  gift::Grant();
  Show(systemGift, false);
}

}  // namespace game
