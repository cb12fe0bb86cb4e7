#pragma once
// `GamePlayController`: the gameplay scene's controller. Sets the stage up,
// keeps the HUD current, runs the win and lose sequences, the speed and pause
// buttons and the in-stage adverts.
//
// Shared contract: Win, Lose, Reborn, DestroyLose, SinhStage1,
// CheckAdsFullshow, X2RewardSuccessful, OnUserAttemptToRate, _player and
// countPlayLevel are used by the fighter, the lose panel and the advert facade;
// their names stay.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/player/FighterStage.h"
#include "game/services/AdRewardReceivers.h"

namespace ink {
class TextMesh;
class SpriteRenderer;
}  // namespace ink

namespace game {

class PlayerController;
class SpawnEnemy;

class GamePlayController : public FighterStage, public X2RewardReceiver {
 public:
  GamePlayController();

  // Scene wiring, set by the scene builder.
  ink::ObjectRef systemPause;   // pause panel, inactive
  ink::ObjectRef systemWin;     // win panel, inactive
  ink::ObjectRef HandTutorial;  // pointing hand on the win panel during
                                // onboarding, inactive
  ink::ObjectRef DOG;           // the coin dog, inactive until owned
  ink::ObjectRef btnNext;       // the win panel's next-stage button
  ink::ObjectRef systemGift;    // the gift slot under the win panel, inactive
  ink::CompRef<ink::TextMesh> texhMeshlevelPlayer,
      texhMeshTotalcoin;                                       // HUD: level, coins owned
  std::array<ink::CompRef<ink::TextMesh>, 3> texhMeshWinLose;  // win panel: kills, coins, reward
  ink::CompRef<ink::TextMesh> texhMeshnumberHealth,
      texhMeshnumberBigHeath;  // HUD: potions owned
  ink::CompRef<ink::SpriteRenderer> skill1,
      skill2;                                 // icons of the two skill buttons
  ink::CompRef<ink::TextMesh> texhMeshStage;  // stage number or "Endless"
  ink::CompRef<PlayerController> _player;     // the fighter; it sets this on its first frame
  int localBonus = 0;                         // the stage's reward from tienthuong, coins
  int Bonus = 0;                              // the reward actually paid, coins
  int localStage = 0;                         // GameManager::stage when the stage started
  int localTimeScale = 1;                     // the time scale Continue sets again
  int idBG = 0;                               // background index 0..5
  std::array<int, 60> tienthuong;             // stage reward in coins by stage - 1
  ink::ObjectRef pointBg,
      pointWeather;       // parents of the background and the weather
  bool isReborn = false;  // the revive offer was made in this stage
  std::array<std::string, 10> nameSkill1,
      nameSkill2;                             // skill-button sprites by weapon
  std::array<std::string, 8> gameobjectname;  // HUD button object names
  ink::ObjectRef AudioC;                      // the persistent audio object (tag "Audio")
  std::array<std::string, 3> AudioClipClip;   // the three gameplay music tracks
  ink::CompRef<SpawnEnemy> _spawn;            // the wave spawner
  int randomMusic = 0;                        // index of the chosen track
  ink::ObjectRef btnX2;                       // the win panel's double-reward button
  // Stages started since the map last showed its gift offer; lives for the
  // whole process.
  static inline int countPlayLevel = 0;
  ink::ObjectRef goldBonus;                  // the in-stage advert's 1000-coin effect, inactive
  ink::CompRef<ink::TextMesh> txtAdsAppear;  // in-stage advert countdown notice
  int timeCount = 60;                        // seconds between in-stage adverts
  ink::ObjectRef pointMid;                   // parent of the lose panel
  ink::ObjectRef stL;                        // the lose panel while it is shown

  void Awake() override;      // music choice
  void OnEnable() override;   // stage reset
  void OnDisable() override;  // cancels a scheduled advert notice
  void Start() override;      // stage set-up
  void Update() override;     // HUD refresh

  void Win();                   // by the spawner once the stage is won
  void Lose() override;         // by the fighter when its health runs out
  void Reborn() override;       // by the lose panel after the revive video paid out
  void DestroyLose() override;  // by PlayerController::Reborn
  void SinhStage1() override;   // by the attack button at the tutorial's attack step
  void fighterReady(PlayerController& fighter) override;
  void CheckAdsFullshow();  // end-of-stage interstitial, paced by numberRate
  void X2RewardSuccessful() override;
  void OnUserAttemptToRate();

  // Buttons.
  void OnclickPause();
  void OnclickContinue();
  void OnclickMap();
  void OnclickNext();
  void OnclickRestart();
  void MyTimeScale(ink::GameObject& item);
  void WatchVideoX2Reward();

  void ShowAdsNoti();
  ink::Routine countAds();
  ink::Routine StopGame();

  const char* typeName() const override { return "GamePlayController"; }

 private:
  static int inStageAdvertSetting();  // ab_interstitial_ad_19_01, 0 without remote settings
  static int nextStageSetting();      // ab_interstitial_ad
  void cancelAdsNoti();
  void scheduleAdsNoti();
  void setTouch(const std::string& objectName, bool enabled);
  void setTimeScale(float scale);
  void bindPauseKey(const char* objectName);
  void releaseStageKeys();
};

}  // namespace game
