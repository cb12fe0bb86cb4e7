// The training room as a player reaches it: from the map's button, through its setup panel,
// the fighter's own buttons and the way back to the map.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Toast.h"
#include "game/enemies/EnemyController.h"
#include "game/frontend/FrontendGame.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"
#include "game/training/TrainingController.h"
#include "game/training/TrainingReadouts.h"

namespace game::testing {
namespace {

class TrainingRoom : public ::testing::Test {
 protected:
  // A player past the lessons with the fists and a sword at level 2, on the map.
  void enter(const std::string& setup = "") {
    game.run(
        "set GameManager.Tutorial 10\nset GameManager.key_stage 25\nset GameManager.levelUpgrade[4] 2\n"
        "set GameManager.BonusStage[9] 0\n" +
        setup + "scene SelectMap\nframes 2\ntap btn-training\nframes 2");
    ASSERT_EQ(game.scene(), "Training");
  }
  TrainingController& room() { return *game.engine.world.findObjectOfType<TrainingController>(); }
  TrainingReadouts& readouts() { return *game.engine.world.findObjectOfType<TrainingReadouts>(); }
  PlayerController& fighter() { return *room().Player.get(); }
  std::string saveFile() {
    std::ifstream in(game.engine.platform.dataDir() + "/save.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string toast() {
    auto* t = game.engine.world.service<ink::ToastService>();
    return t ? t->current() : "";
  }

  FrontendGame game;
};

TEST_F(TrainingRoom, TheMapShowsItsButtonOnlyAfterTheFirstLessons) {
  for (int step : {0, 1, 2, 3, 10}) {
    SCOPED_TRACE(step);
    game.run("set GameManager.Tutorial " + std::to_string(step) + "\nscene SelectMap\nframes 1");
    ink::GameObject* button = game.engine.world.find("btn-training", true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->activeSelf(), step >= 2);
  }
}

TEST_F(TrainingRoom, OnlyOwnedWeaponsAreOfferedAndOthersAreRefused) {
  enter();
  EXPECT_EQ(TrainingController::Weapons(), (std::vector<int>{0, 4}));
  EXPECT_FALSE(room().SelectWeapon(5));
  EXPECT_EQ(room().weapon, 0);
  EXPECT_EQ(toast(), "Weapon not owned");
  game.run("tap btn-weapon-next\nframes 2");
  EXPECT_EQ(room().weapon, 4);
  EXPECT_EQ(fighter().idWp, 4);           // the fighter now holds the sword...
  EXPECT_EQ(GameManager::indexVukhi, 0);  // ...without it being equipped
  game.run("tap btn-weapon-next\nframes 2");
  EXPECT_EQ(room().weapon, 0);
  // Bosses: only those already beaten (boss 1, stage 10, here).
  const std::vector<int> enemies = TrainingController::Enemies();
  EXPECT_EQ(enemies.size(), 26u);
  EXPECT_EQ(enemies.back(), 25);
  EXPECT_FALSE(room().SelectEnemy(26));
}

TEST_F(TrainingRoom, ASessionWithKillsLeavesTheSaveByteForByte) {
  game.run(
      "set GameManager.Tutorial 10\nset GameManager.key_stage 25\nset GameManager.levelUpgrade[4] 2\n"
      "scene SelectMap\nframes 2\ncall SaveGameController.SaveGame");
  const std::string before = saveFile();
  ASSERT_FALSE(before.empty());
  game.run(
      "tap btn-training\nframes 2\ntap btn-count-next\ntap btn-count-next\ntap btn-weapon-next\nframes 2\n"
      "tap btn-training-start\nwaitgame 1");
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(GameManager::AllEnemy.size(), 3u);
    game.run(
        "call EnemyController[*].Hit_Player 100000000 true 2\nframes 1\n"
        "waituntil GameManager.AllEnemy.Count == 3 5");
  }
  // The enemies fight back: the fighter falls (a fall is counted on a stage) and stands again.
  game.run("call PlayerController[0].Hit_Enemy 100000000\nframes 1");
  EXPECT_TRUE(fighter().PlayerisDeath);
  game.run("waitgame 2");
  EXPECT_FALSE(fighter().PlayerisDeath);
  EXPECT_EQ(game.engine.world.findAllWithTag("Coin").size(), 0u);  // nothing was dropped to pick up
  game.run("tap btn-training-map\nwaitgame 0.5");
  ASSERT_EQ(game.scene(), "SelectMap");
  game.run("call SaveGameController.SaveGame");
  EXPECT_EQ(saveFile(), before);
  EXPECT_EQ(GameManager::Key_numberkill, 0);  // the kills were never counted
  EXPECT_EQ(GameManager::TotalCoin, 12000);
}

TEST_F(TrainingRoom, ImmunityKeepsEveryBlowOff) {
  enter();
  game.run("tap btn-immune\nframes 1\ncall PlayerController[0].Hit_Enemy 100000000\nframes 1");
  EXPECT_FALSE(fighter().PlayerisDeath);
  EXPECT_FLOAT_EQ(fighter().HealthMaxPlayer, fighter().HealthMax);
}

TEST_F(TrainingRoom, LastBlowAndDamagePerSecondReadKnownHits) {
  enter();
  game.run(
      "tap btn-foe-still\ntap btn-training-start\nwaitgame 1\nset EnemyController[0].HealthMaxEnemy 1000000\nframes 1");
  game.run("call EnemyController[0].Hit_Player 1200 false 0\nframes 1");
  EXPECT_EQ(readouts().lastBlow(), 1200);
  game.run("waitgame 1\ncall EnemyController[0].Hit_Player 800 false 0\nframes 1");
  EXPECT_EQ(readouts().lastBlow(), 800);
  EXPECT_FLOAT_EQ(readouts().damagePerSecond(), 2000.0f / 5.0f);
  game.run("waitgame 4.5");  // the first hit is now more than 5 s old
  EXPECT_FLOAT_EQ(readouts().damagePerSecond(), 800.0f / 5.0f);
  game.run("waitgame 1");
  EXPECT_FLOAT_EQ(readouts().damagePerSecond(), 0.0f);
  EXPECT_EQ(readouts().lastBlow(), 800);
}

// Frames from the first press until the chaining bar shows; -1 if it never does.
int FramesUntilBarOpens(TrainingRoom& t, FrontendGame& game) {
  game.run("tap btn-training-start\nwaitgame 0.5\ndown Attack\nup Attack");
  for (int frame = 0; frame < 120; ++frame) {
    if (game.engine.world.findObjectOfType<TrainingReadouts>()->chainBarOpen()) return frame;
    game.run("frames 1");
  }
  (void)t;
  return -1;
}

TEST_F(TrainingRoom, TheChainingBarOpensWhenAPressStartsToChain) {
  enter();
  const int opens = FramesUntilBarOpens(*this, game);
  ASSERT_GT(opens, 1);
  // A press one frame before the bar shows starts the combo over; a press as it shows chains.
  struct Case {
    int framesAfterFirstPress;
    const char* next;
  };
  for (Case c : {Case{opens - 1, "attack1"}, Case{opens, "attack2"}}) {
    SCOPED_TRACE(c.framesAfterFirstPress);
    FrontendGame again;
    again.run(
        "set GameManager.Tutorial 10\nset GameManager.key_stage 25\nset GameManager.levelUpgrade[4] 2\n"
        "scene SelectMap\nframes 2\ntap btn-training\nframes 2\ntap btn-training-start\nwaitgame 0.5\n"
        "down Attack\nup Attack");
    if (c.framesAfterFirstPress > 0) again.run("frames " + std::to_string(c.framesAfterFirstPress));
    auto* room = again.engine.world.findObjectOfType<TrainingController>();
    PlayerController& p = *room->Player.get();
    const bool barOpen = again.engine.world.findObjectOfType<TrainingReadouts>()->chainBarOpen();
    EXPECT_EQ(barOpen, c.framesAfterFirstPress >= opens);
    again.run("down Attack\nup Attack\nframes 2");
    EXPECT_EQ(p.skeletonAnimationHead.get()->animationName(), c.next);
  }
}

}  // namespace
}  // namespace game::testing
