// The controls screen over a paused stage: opened from the pause panel, it leaves the stage
// where it was, goes back to the pause panel, and a rebinding made there plays at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/scene/TextMesh.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlsScreen.h"
#include "game/player/PlayerController.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

namespace GA = GameAction;

class ControlsOverlayTest : public ::testing::Test {
 protected:
  ControlsOverlayTest() {
    dir = std::filesystem::temp_directory_path() / ("inkblade_overlay_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Preferences::reset();
    GameManager::ResetToInitialValues();
    ink::EngineConfig c;
    c.dataDir = (dir / "data").string();
    engine = std::make_unique<ink::Engine>(c);
    game::hooks().install(*engine);
    GameManager::Tutorial = 10;
    GameManager::stage = 2;
    engine->world.loadSceneNow("GamePlay");
    run("frames 2\nwaitgame 1");
  }
  ~ControlsOverlayTest() override {
    engine->world.shutdown();
    engine.reset();
    GameManager::ResetToInitialValues();
    std::filesystem::remove_all(dir);
  }
  void run(const std::string& script) {
    std::ostringstream out;
    ink::ScriptRunner::Context ctx{engine->world, engine->registry, &engine->touch, [this] { engine->step(); }, {}};
    ink::ScriptRunner runner(ctx, out);
    EXPECT_EQ(runner.runText(script), ink::ScriptRunner::Ok) << out.str();
  }
  void key(const std::string& name) {
    engine->devices.key(name, true);
    engine->devices.key(name, false);
    engine->step();
  }
  void pad(const std::string& name) {
    engine->devices.padButton(name, true);
    engine->devices.padButton(name, false);
    engine->step();
  }
  ControlsScreen* screen() { return engine->world.findObjectOfType<ControlsScreen>(); }
  std::string status() {
    ControlsScreen* s = screen();
    return s && s->texhMeshStatus.get() ? s->texhMeshStatus.get()->text : "<no screen>";
  }
  // The stage as the pause left it: the scene, its fighter, the panel up and time stopped.
  void expectPausedStage(double gameTime) {
    EXPECT_EQ(engine->world.activeScene(), "GamePlay");
    EXPECT_NE(engine->world.findObjectOfType<PlayerController>(), nullptr);
    ink::GameObject* panel = engine->world.find("systemPause", true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(engine->world.time().timeScale, 0.0f);
    EXPECT_EQ(engine->world.time().time, gameTime);
  }

  std::filesystem::path dir;
  std::unique_ptr<ink::Engine> engine;
};

TEST_F(ControlsOverlayTest, RebindingOverThePausedStageTakesEffectOnResuming) {
  run("tap Pause\nframes 1\ntap PauseControls\nframes 1");
  const double pausedAt = engine->world.time().time;
  ASSERT_NE(screen(), nullptr);
  expectPausedStage(pausedAt);
  run("tap row-Attack");
  key("Z");
  EXPECT_EQ(status(), "Attack: Z");
  key("Escape");  // back to the pause panel, not out of the stage
  EXPECT_EQ(screen(), nullptr);
  expectPausedStage(pausedAt);

  run("tap Continue\nframes 1");
  EXPECT_EQ(engine->world.time().timeScale, 1.0f);
  engine->devices.key("Z", true);
  EXPECT_TRUE(engine->actions.held(GA::Attack));
  engine->devices.key("Z", false);
  EXPECT_FALSE(engine->actions.held(GA::Attack));
  engine->devices.key("J", true);  // the old key is free now
  EXPECT_FALSE(engine->actions.held(GA::Attack));
  engine->devices.key("J", false);
}

// Every way back lands on the pause panel, and the panel's own keys work again after.
TEST_F(ControlsOverlayTest, EveryWayBackReturnsToThePausePanel) {
  run("tap Pause\nframes 1");
  const double pausedAt = engine->world.time().time;
  struct Way {
    const char* name;
    std::function<void()> back;
  };
  const Way ways[] = {{"Esc", [this] { key("Escape"); }},
                      {"Start", [this] { pad("start"); }},
                      {"pad B", [this] { pad("b"); }},
                      {"back button", [this] { run("tap btn-controls-back\nframes 1"); }}};
  for (const Way& way : ways) {
    run("tap PauseControls\nframes 1");
    ASSERT_NE(screen(), nullptr) << way.name;
    way.back();
    EXPECT_EQ(screen(), nullptr) << way.name;
    expectPausedStage(pausedAt);
  }
  key("Escape");  // the pause key presses Continue again
  EXPECT_EQ(engine->world.time().timeScale, 1.0f);
}

}  // namespace
}  // namespace game
