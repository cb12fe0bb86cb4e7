#include "game/stage/GamePlayController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/ActionRouter.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/controls/ControlActions.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/stage/SpawnEnemy.h"
#include "game/stage/SystemLose.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"
#include "game/text/StringTable.h"
#include "game/ui/LockedLook.h"
#include "game/weapons/WeaponDef.h"

namespace game {

namespace {
// The HUD's skill buttons by weapon, from the weapons' rows.
std::array<std::string, kWeaponIdCount> skillSprites(const char* WeaponDef::*sprite) {
  std::array<std::string, kWeaponIdCount> out;
  for (const WeaponDef& w : kWeaponDefs) out[w.id] = w.*sprite;
  return out;
}
}  // namespace

GamePlayController::GamePlayController()
    : tienthuong{500,  500,  500,  500,  500,   1000, 1000, 1500, 1500, 3000,  1500,  1500,  2000,  2000,  2500,
                 2500, 2500, 2500, 2500, 5000,  3000, 3000, 3000, 3000, 3000,  3000,  3000,  3000,  3000,  8000,
                 3500, 3500, 3500, 3500, 3500,  4000, 4000, 4000, 4000, 10000, 4500,  4500,  5000,  5000,  5500,
                 5500, 6000, 6500, 7000, 15000, 8500, 8500, 8500, 9000, 9500,  10000, 11000, 15000, 20000, 30000},
      nameSkill1{skillSprites(&WeaponDef::skill1Sprite)},
      nameSkill2{skillSprites(&WeaponDef::skill2Sprite)},
      gameobjectname{"Attack", "Skill1", "Skill2", "HelpHealth", "Pause", "replay", "Slide", "HelpBigHealth"},
      AudioClipClip{"gameplay0", "gameplay1", "gameplay2"} {}

int GamePlayController::inStageAdvertSetting() {
  return RemoteSettingsManager::singleton ? RemoteSettingsManager::singleton->ab_interstitial_ad_19_01() : 0;
}
int GamePlayController::nextStageSetting() {
  return RemoteSettingsManager::singleton ? RemoteSettingsManager::singleton->ab_interstitial_ad() : 0;
}

void GamePlayController::setTimeScale(float scale) { world().time().timeScale = scale; }

void GamePlayController::setTouch(const std::string& objectName, bool enabled) {
  ui::SetLocked(world().find(objectName, true), !enabled);
}

void GamePlayController::Awake() {
  randomMusic = world().random().range(0, 2);
  AudioC = world().findWithTag("Audio");
  if (AudioC)
    if (auto* source = AudioC->GetComponent<ink::AudioSource>()) {
      // Started even with music off: the music switch mutes this source
      // instead.
      source->clip = AudioClipClip[static_cast<size_t>(randomMusic)];
      source->Play();
    }
}

void GamePlayController::OnEnable() {
  AdsVideoController::RequestInterstitial();
  setTimeScale(1.0f);
  GameManager::AllEnemy.clear();
  GameManager::AllBoom.clear();
  GameManager::numberKill = 0;
  GameManager::TotalgoldStage = 0;
  GameManager::hesotangdame = 1;
  GameManager::isBossDeath = false;
  GameManager::isWin = false;
  const int v = inStageAdvertSetting();
  if (v >= 1 && v <= 3) timeCount = 60 - 15 * (v - 1);
  if (v >= 1) scheduleAdsNoti();
}

void GamePlayController::OnDisable() { cancelAdsNoti(); }

void GamePlayController::scheduleAdsNoti() {
  Invoke("ShowAdsNoti", static_cast<float>(timeCount), [this] { ShowAdsNoti(); });
}

void GamePlayController::cancelAdsNoti() {
  if (inStageAdvertSetting() > 0) CancelInvoke("ShowAdsNoti");
}

void GamePlayController::fighterReady(PlayerController& fighter) { _player = &fighter; }

void GamePlayController::Start() {
  countPlayLevel += 1;
  GameManager::numberRate += 1;
  const auto weapon = static_cast<size_t>(GameManager::indexVukhi);
  if (skill1 && weapon < nameSkill1.size()) skill1->setSprite(nameSkill1[weapon]);
  if (skill2 && weapon < nameSkill2.size()) skill2->setSprite(nameSkill2[weapon]);
  if (GameManager::Dog >= 1 && DOG) DOG->SetActive(true);
  localStage = GameManager::stage;
  if (localStage >= 1 && localStage <= GameManager::kStageCount) {
    idBG = (localStage - 1) / 10;
    localBonus = Bonus = tienthuong[static_cast<size_t>(localStage - 1)];
    if (texhMeshStage) texhMeshStage->text = std::to_string(localStage);
  } else {
    idBG = world().random().range(0, 5);
    if (texhMeshStage) texhMeshStage->text = Tr("stage.endless");
  }
  auto* templates = world().service<ink::Templates>();
  const int r = world().random().range(0, 3);  // one stage in four has no weather
  if (templates && r <= 2 && pointWeather)
    if (ink::GameObject* w = templates->instantiate("Weather/" + std::to_string(r), {}, 0, pointWeather.get()))
      w->setLocalPosition({0, 0, 0});
  if (templates && pointBg)
    if (ink::GameObject* bg = templates->instantiate("BG/" + std::to_string(idBG), {}, 0, pointBg.get()))
      bg->setLocalPosition({0, 0, 0});
  if (GameManager::Tutorial == 0)
    for (const char* name : {"Skill1", "Skill2", "HelpHealth", "Pause", "Slide"}) setTouch(name, false);
  if (btnNext) btnNext->SetActive(nextStageSetting() == 2);
}

void GamePlayController::Update() {
  if (texhMeshlevelPlayer) texhMeshlevelPlayer->text = std::to_string(GameManager::levelPlayer);
  if (texhMeshTotalcoin) texhMeshTotalcoin->text = std::to_string(GameManager::TotalCoin);
  if (texhMeshnumberHealth) texhMeshnumberHealth->text = std::to_string(GameManager::numberHealth);
  if (texhMeshnumberBigHeath) texhMeshnumberBigHeath->text = std::to_string(GameManager::numberBigHealth);
}

void GamePlayController::ShowAdsNoti() {
  if (txtAdsAppear) txtAdsAppear->gameObject().SetActive(true);
  StartCoroutine(countAds());
}

ink::Routine GamePlayController::countAds() {
  int i = 5;
  do {
    if (txtAdsAppear) txtAdsAppear->text = TrFormat("hud.adsAfter", {std::to_string(i)});
    co_await ink::WaitForSeconds(1.0f);
    i -= 1;
  } while (i > 0);
  if (!AdsVideoController::singleton) co_return;
  ink::CompRef<GamePlayController> self(this);
  AdsVideoController::singleton->ShowAdFull("INT_gameplay", [self](bool shown) {
    if (!self || !shown) return;
    GamePlayController& c = *self.get();
    if (c.goldBonus) {
      c.goldBonus->SetActive(true);
      c.goldBonus->setLocalPosition({0, 0, 0});  // its own tween plays as it is enabled
    }
    GameManager::TotalCoin += 1000;
    if (c.txtAdsAppear) c.txtAdsAppear->gameObject().SetActive(false);
    c.scheduleAdsNoti();
  });
}

void GamePlayController::Win() {
  cancelAdsNoti();
  StartCoroutine(StopGame());
}

ink::Routine GamePlayController::StopGame() {
  // On game time: the spawner has set the time scale to 0.5, so these waits
  // last twice as long.
  if (AudioController::Instance) AudioController::Instance->SoundWinner();
  if (GameManager::Tutorial == 0) GameManager::Tutorial = 1;
  if (GameManager::stage < GameManager::kStageCount) GameManager::stage += 1;
  if (GameManager::isHard)
    GameManager::key_stageHard = std::max(GameManager::key_stageHard, GameManager::stage);
  else
    GameManager::key_stage = std::max(GameManager::key_stage, GameManager::stage);
  co_await ink::WaitForSeconds(1.5f);
  if (nextStageSetting() == 2 && (GameManager::stage == 3 || countPlayLevel % 3 == 0) && systemGift)
    systemGift->SetActive(true);
  co_await ink::WaitForSeconds(1.0f);
  SaveGameController::SaveGame();  // before the reward: it reaches the store
                                   // with the next save
  setTimeScale(1.0f);
  // The fighter may have fallen with the last enemy: the win panel replaces
  // the lose panel.
  DestroyLose();
  releaseStageKeys();
  if (systemWin) systemWin->SetActive(true);
  if (texhMeshWinLose[0]) texhMeshWinLose[0]->text = std::to_string(GameManager::numberKill);
  if (texhMeshWinLose[1]) texhMeshWinLose[1]->text = std::to_string(GameManager::TotalgoldStage);
  // Entry stage - 1 after the advance: a win of stage s marks entry s, and
  // stage 60 shares 59.
  std::vector<int>& firstWins = GameManager::isHard ? GameManager::BonusStageHard : GameManager::BonusStage;
  const auto entry = static_cast<size_t>(std::clamp(GameManager::stage, 1, GameManager::kStageCount) - 1);
  if (entry < firstWins.size() && firstWins[entry] == -1) {
    firstWins[entry] = 0;
    Bonus = localBonus;
  } else {
    Bonus = localBonus / 5;
  }
  if (texhMeshWinLose[2]) texhMeshWinLose[2]->text = std::to_string(Bonus);
  GameManager::TotalCoin += Bonus;
  if (GameManager::Tutorial == 1) {
    setTouch("replay", false);
    // Until the shop lesson no stage releases waves: the next stage would
    // never end. The hand shows the way, through the map.
    setTouch("Next", false);
    if (HandTutorial) HandTutorial->SetActive(true);
  }
}

void GamePlayController::Lose() {
  cancelAdsNoti();
  // A stage already won stays won: a blow landing in the win's slow motion
  // puts no lose panel up beside the win panel.
  if (GameManager::isWin) return;
  auto* templates = world().service<ink::Templates>();
  ink::GameObject* panel = templates ? templates->instantiate("systemLose", {}, 0, pointMid.get()) : nullptr;
  if (!panel) return;
  panel->setLocalPosition({0, 0, 0});
  stL = panel;
  auto* lose = panel->GetComponent<SystemLose>();
  if (!lose) return;
  lose->gamePlayController = this;
  if (lose->btnReborn) lose->btnReborn->SetActive(!isReborn);
  isReborn = true;
}

void GamePlayController::Reborn() {
  if (_player) _player->Reborn();
}

void GamePlayController::DestroyLose() {
  if (stL) world().destroy(stL.get());
}

void GamePlayController::SinhStage1() {
  if (_spawn) _spawn->InstanceEnemy();
}

void GamePlayController::CheckAdsFullshow() {
  if (GameManager::numberRate >= 2 && AdsVideoController::singleton)
    AdsVideoController::singleton->ShowAdFull("INT_finish_stage", nullptr);
}

void GamePlayController::OnUserAttemptToRate() { GameManager::rate = 1; }

void GamePlayController::OnclickMap() {
  CheckAdsFullshow();
  world().loadScene("SelectMap");
}

void GamePlayController::OnclickNext() {
  CheckAdsFullshow();
  GameManager::stage = localStage + 1;  // after stage 60 this is 61, the endless mode
  world().loadScene("GamePlay");
}

void GamePlayController::OnclickRestart() {
  CheckAdsFullshow();
  GameManager::stage = localStage;
  world().loadScene("GamePlay");
}

// The pause key presses the pause button, and Continue while the panel is up.
void GamePlayController::bindPauseKey(const char* objectName) {
  if (auto* actions = world().service<ink::ActionRouter>()) actions->bind(GameAction::Pause, objectName);
}

// Keys press buttons directly, past the panel that covers them: once the win
// panel is up the fight is over, and a potion key must not spend a potion.
void GamePlayController::releaseStageKeys() {
  auto* actions = world().service<ink::ActionRouter>();
  if (!actions) return;
  for (ink::Action a :
       {GameAction::WalkLeft, GameAction::WalkRight, GameAction::Attack, GameAction::Skill1, GameAction::Skill2,
        GameAction::Slide, GameAction::Potion, GameAction::BigPotion, GameAction::Pause, GameAction::Speed}) {
    actions->release(a);
    actions->bind(a, "");
  }
}

void GamePlayController::OnclickPause() {
  // A won stage is not paused: its slow motion and win panel run on.
  if (GameManager::isWin) return;
  if (systemPause) systemPause->SetActive(true);
  setTimeScale(0.0f);
  bindPauseKey("Continue");
}

void GamePlayController::OnclickContinue() {
  if (systemPause) systemPause->SetActive(false);
  setTimeScale(static_cast<float>(localTimeScale));
  // Play comes back at normal speed, so the speed button must not go on
  // showing the fast sprite.
  if (ink::GameObject* speed = world().find("Speed", true))
    if (auto* sprite = speed->GetComponent<ink::SpriteRenderer>()) sprite->setSprite("x1");
  bindPauseKey("Pause");
}

void GamePlayController::MyTimeScale(ink::GameObject& item) {
  // Only between normal and fast: paused (0) and the win's slow motion (0.5)
  // stay as they are.
  const float now = world().time().timeScale;
  auto* sprite = item.GetComponent<ink::SpriteRenderer>();
  if (now == 1.0f) {
    setTimeScale(1.3f);
    if (sprite) sprite->setSprite("x2");
  } else if (now == 1.3f) {
    setTimeScale(1.0f);
    localTimeScale = 1;
    if (sprite) sprite->setSprite("x1");
  }
}

void GamePlayController::WatchVideoX2Reward() { AdsVideoController::ShowRewardedVideo("win_x2"); }

void GamePlayController::X2RewardSuccessful() {
  if (texhMeshWinLose[2]) texhMeshWinLose[2]->text = std::to_string(2 * Bonus);
  GameManager::TotalCoin += Bonus;
  if (btnX2) btnX2->SetActive(false);
}

}  // namespace game
