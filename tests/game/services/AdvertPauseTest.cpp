// A full-screen advert over a stage pauses the game as a phone in the background would: game
// time, the enemies, the spawner and the in-stage advert countdown stand still and the pause
// save is taken, while the advert's own clock runs; the stage goes on when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/TextMesh.h"
#include "engine/services/DemoAdvertService.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AdvertOverlay.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

using Kind = ink::AdvertOverlayState::Kind;

class AdvertPause : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    hooks().install(e);
    GameManager::Tutorial = 10;
    GameManager::stage = GameManager::key_stage = 3;
    GameManager::map = 1;
    ASSERT_TRUE(e.world.loadSceneNow("GamePlay"));
    stage = e.world.findObjectOfType<GamePlayController>();
    fighter = e.world.findObjectOfType<PlayerController>();
    ASSERT_TRUE(stage && fighter);
    e.runFor(3.0);  // the first wave is out and the first interstitial has loaded
    fighter->HealthMaxPlayer = fighter->healthLocal = 1e9f;  // the enemies may strike at will
  }
  void TearDown() override { GameManager::ResetToInitialValues(); }

  ink::DemoAdvertService& ads() { return *e.world.service<ink::DemoAdvertService>(); }
  bool covered() { return e.lifecycle.covered(); }
  // Steps until the advert is up (at most `seconds` of real time).
  void stepUntilShown(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !ads().IsShowingFullScreen(); ++i) e.step();
    ASSERT_TRUE(ads().IsShowingFullScreen());
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) e.step();
  }
  // A finger on an on-screen object for one step.
  void tap(const std::string& name) {
    ink::GameObject* obj = e.world.find(name);
    ASSERT_NE(obj, nullptr) << name;
    ink::Vec2 px;
    e.touch.centerPixel(*obj, px);
    e.touch.fingerDown(0, px);
    e.step();
    e.touch.fingerUp(0, px);
    e.world.flushPending();
    e.step();
  }
  int savedCoins() { return e.world.service<ink::SaveStore>()->GetInt("TotalCoin", -1); }
  std::vector<float> enemyXs() {
    std::vector<float> xs;
    for (EnemyController* en : e.world.findObjectsOfType<EnemyController>())
      xs.push_back(en->gameObject().position().x);
    return xs;
  }

  // What the test checks under an advert: one real second under it changes nothing in the stage.
  void expectStandingStill() {
    EXPECT_TRUE(covered());
    const double time = e.world.time().time;
    const std::vector<float> xs = enemyXs();
    ASSERT_FALSE(xs.empty());
    const float health = fighter->HealthMaxPlayer;
    const int kills = GameManager::numberKill;
    const std::string notice = stage->txtAdsAppear ? stage->txtAdsAppear->text : "";
    steps(60);
    EXPECT_EQ(e.world.time().time, time);
    EXPECT_EQ(enemyXs(), xs) << "nobody walks, nobody is spawned";
    EXPECT_EQ(fighter->HealthMaxPlayer, health) << "nobody strikes";
    EXPECT_EQ(GameManager::numberKill, kills);
    if (stage->txtAdsAppear) {
      EXPECT_EQ(stage->txtAdsAppear->text, notice);
    }
  }
  void expectRunningAgain() {
    EXPECT_FALSE(covered());
    const double time = e.world.time().time;
    steps(30);
    EXPECT_NEAR(e.world.time().time - time, 0.5, 1e-3);
  }

  ink::Engine e;
  GamePlayController* stage = nullptr;
  PlayerController* fighter = nullptr;
};

// The in-stage advert: its countdown ends in an interstitial, closable after 2 s of real time.
TEST_F(AdvertPause, InterstitialHoldsTheStageUntilItIsClosed) {
  int bonus = 0;
  GameManager::TotalCoin = 4321;
  ASSERT_NE(savedCoins(), 4321);
  stage->ShowAdsNoti();
  stepUntilShown(6.0f);
  EXPECT_EQ(ads().overlay().kind, Kind::Interstitial);
  EXPECT_EQ(ads().overlay().placement, "INT_gameplay");
  EXPECT_EQ(savedCoins(), 4321) << "the pause save";
  expectStandingStill();
  bonus = GameManager::TotalCoin;
  steps(61);  // the advert's own clock ran meanwhile: 2 s in all
  ASSERT_TRUE(e.world.find(AdvertOverlay::kCloseName));
  tap(AdvertOverlay::kCloseName);
  e.step();
  EXPECT_FALSE(ads().IsShowingFullScreen());
  expectRunningAgain();
  EXPECT_EQ(GameManager::TotalCoin, bonus + 1000) << "the in-stage advert's bonus";
}

// The lose panel's revive: the rewarded video pays after 5 s, then the fighter stands up.
TEST_F(AdvertPause, RewardedVideoHoldsTheStageUntilItPays) {
  fighter->HealthMaxPlayer = 1;
  fighter->Hit_Enemy(10);
  ASSERT_TRUE(fighter->PlayerisDeath);
  steps(2);
  GameManager::TotalCoin = 987;
  tap("Reborn");
  stepUntilShown(0.1f);
  EXPECT_EQ(ads().overlay().kind, Kind::Rewarded);
  EXPECT_EQ(savedCoins(), 987) << "the pause save";
  expectStandingStill();
  steps(4 * 60 + 5);
  EXPECT_FALSE(ads().IsShowingFullScreen()) << "paid out after 5 s of real time";
  e.step();
  EXPECT_FALSE(fighter->PlayerisDeath);
  expectRunningAgain();
}

// Pausing for the background while an advert shows and coming back keeps the game held until
// the advert itself goes.
TEST_F(AdvertPause, BackgroundAndAdvertTogetherResumeOnlyWhenBothAreGone) {
  AdsVideoController::singleton->ShowRewardedVideo("unlock_health", nullptr);
  ASSERT_TRUE(covered());
  e.lifecycle.setPaused(true);
  e.lifecycle.setPaused(false);
  EXPECT_TRUE(e.lifecycle.paused());
  expectStandingStill();
  ads().close();
  steps(2);
  expectRunningAgain();
}

}  // namespace
}  // namespace game
