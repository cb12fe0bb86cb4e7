// Pads plugged in or out in the middle of a stage: nothing pauses, no press is lost, and the
// unplugged pad's own presses let go (it sends no releases once gone).
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Game.h"
#include "game/controls/ControlActions.h"
#include "game/player/PlayerController.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

namespace GA = GameAction;

class PadPlugTest : public ::testing::Test {
 protected:
  PadPlugTest() {
    Preferences::reset();
    GameManager::ResetToInitialValues();
    engine = std::make_unique<ink::Engine>();
    game::hooks().install(*engine);
    GameManager::Tutorial = 10;
    GameManager::stage = 2;
    engine->world.loadSceneNow("GamePlay");
    engine->runFor(0.5);
  }
  ~PadPlugTest() override {
    engine->world.shutdown();
    engine.reset();
    GameManager::ResetToInitialValues();
  }
  float fighterX() { return engine->world.findObjectOfType<PlayerController>()->gameObject().position().x; }
  // The stage runs on: time advances at the normal rate and no panel came up.
  void expectRunning() {
    EXPECT_EQ(engine->world.time().timeScale, 1.0f);
    ink::GameObject* pause = engine->world.find("systemPause", true);
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->activeInHierarchy());
  }

  std::unique_ptr<ink::Engine> engine;
};

TEST_F(PadPlugTest, PlugsAndUnplugsLoseNoPressAndPauseNothing) {
  ink::DeviceMapping& devices = engine->devices;
  devices.padAdded(1);
  devices.padAdded(2);
  // Both pads walk right; the second is pulled out: the first still walks the fighter.
  devices.padButton(1, "dpright", true);
  devices.padButton(2, "dpright", true);
  ASSERT_TRUE(engine->actions.held(GA::WalkRight));
  devices.padRemoved(2);
  EXPECT_EQ(devices.padsConnected(), 1);
  EXPECT_TRUE(engine->actions.held(GA::WalkRight));
  const double before = engine->world.time().time;
  const float startX = fighterX();
  engine->runFor(0.5);
  EXPECT_GT(fighterX(), startX + 0.5f) << "still walking";
  EXPECT_NEAR(engine->world.time().time - before, 0.5, 1.0 / 60);
  expectRunning();

  // A pad plugged in now presses at once.
  devices.padAdded(3);
  devices.padButton(3, "x", true);
  EXPECT_TRUE(engine->actions.held(GA::Skill1));
  devices.padButton(3, "x", false);
  EXPECT_FALSE(engine->actions.held(GA::Skill1));

  // The walking pad goes: its press goes with it, and the fighter stops.
  devices.padRemoved(1);
  EXPECT_FALSE(engine->actions.held(GA::WalkRight));
  engine->runFor(0.2);
  const float stoppedX = fighterX();
  engine->runFor(0.3);
  EXPECT_NEAR(fighterX(), stoppedX, 0.05f);
  expectRunning();

  // A stick held on a pad that is pulled out lets go too; a key held meanwhile stays.
  devices.key("A", true);
  devices.stickX(3, 1.0f);
  EXPECT_TRUE(engine->actions.held(GA::WalkRight));
  devices.padRemoved(3);
  EXPECT_FALSE(engine->actions.held(GA::WalkRight));
  EXPECT_TRUE(engine->actions.held(GA::WalkLeft));
  devices.key("A", false);
  EXPECT_EQ(devices.padsConnected(), 0);
}

}  // namespace
}  // namespace game
