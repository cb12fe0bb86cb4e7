#pragma once
// `GamePlayController`: the gameplay scene's controller. Sets the stage up, keeps the HUD
// current, runs the win and lose sequences, the speed and pause buttons and the in-stage
// adverts.
//
// Shared contract: the members below are called by the fighter, the lose panel and the
// advert facade. Their owner (stage/) may add members freely but keeps these names.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/services/AdRewardReceivers.h"

namespace game {

class PlayerController;

class GamePlayController : public ink::Behaviour, public X2RewardReceiver {
 public:
  // Stages started since the map last showed its gift offer; lives for the whole process.
  static inline int countPlayLevel = 0;

  ink::CompRef<PlayerController> _player;  // the fighter; it sets this on its first frame

  void Win() {}                   // by the spawner once the stage is won
  void Lose() {}                  // by the fighter when its health runs out
  void Reborn() {}                // by the lose panel after the revive video paid out
  void DestroyLose() {}           // by PlayerController::Reborn
  void SinhStage1() {}            // by the attack button at the tutorial's attack step
  void CheckAdsFullshow() {}      // end-of-stage interstitial, paced by numberRate
  void X2RewardSuccessful() override {}
  void OnUserAttemptToRate() {}

  const char* typeName() const override { return "GamePlayController"; }
};

}  // namespace game
