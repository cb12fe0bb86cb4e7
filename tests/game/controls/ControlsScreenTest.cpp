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
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsScreen.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

using ink::Action;

class ControlsScreenTest : public ::testing::Test {
 protected:
  ControlsScreenTest() {
    dir = std::filesystem::temp_directory_path() / ("inkblade_controls_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    start();
  }
  ~ControlsScreenTest() override {
    stop();
    std::filesystem::remove_all(dir);
  }
  void start() {
    Preferences::reset();
    GameManager::ResetToInitialValues();
    ink::EngineConfig c;
    c.dataDir = (dir / "data").string();
    c.headless = true;
    engine = std::make_unique<ink::Engine>(c);
    game::hooks().install(*engine);
    engine->world.loadSceneNow("Menu");
  }
  void stop() {
    engine->world.shutdown();
    engine.reset();
    GameManager::ResetToInitialValues();
  }
  void run(const std::string& script) {
    std::ostringstream out;
    ink::ScriptRunner::Context ctx{engine->world, engine->registry, &engine->touch, [this] { engine->step(); }, {}};
    ink::ScriptRunner runner(ctx, out);
    EXPECT_EQ(runner.runText(script), ink::ScriptRunner::Ok) << out.str();
  }
  void pad(const std::string& button) {
    engine->devices.padButton(button, true);
    engine->devices.padButton(button, false);
    engine->step();
  }
  std::string status() {
    auto* screen = engine->world.findObjectOfType<ControlsScreen>();
    return screen && screen->texhMeshStatus.get() ? screen->texhMeshStatus.get()->text : "<no screen>";
  }
  ControlBindings& bindings() { return *engine->world.service<ControlBindings>(); }

  std::filesystem::path dir;
  std::unique_ptr<ink::Engine> engine;
};

// Opened from the settings panel, rebinding by pad alone: down to Attack, choose it, press the
// slide's button (a swap, said on screen), try Start (refused), and back out to the menu.
TEST_F(ControlsScreenTest, DrivenByPadAloneFromTheSettingsPanel) {
  run("waitgame 2.6\ntap btn-setting\nwaitgame 0.5\ntap btn-preferences\nframes 1\ntap btn-controls\nframes 2");
  ASSERT_NE(engine->world.findObjectOfType<ControlsScreen>(), nullptr);
  pad("dpdown");
  pad("dpdown");
  pad("a");  // choose Attack
  EXPECT_EQ(status(), "Press a key or pad button for Attack");
  pad("b");  // the slide's button
  EXPECT_EQ(status(), "Attack <-> Slide");
  EXPECT_EQ(bindings().names(GameAction::Attack, InputKind::Button), std::vector<std::string>{"b"});
  EXPECT_EQ(bindings().names(GameAction::Slide, InputKind::Button), std::vector<std::string>{"a"});
  pad("a");  // the row is still Attack: choose it again
  pad("start");
  EXPECT_EQ(status(), "Esc and Start stay with pause and back");
  EXPECT_EQ(bindings().names(GameAction::Attack, InputKind::Button), std::vector<std::string>{"b"});
  pad("start");  // not listening now: backs out
  engine->step();
  EXPECT_EQ(engine->world.findObjectOfType<ControlsScreen>(), nullptr);
  EXPECT_EQ(engine->world.activeScene(), "Menu");

  // The swap outlives a restart, and the game's devices follow it.
  stop();
  start();
  EXPECT_EQ(bindings().names(GameAction::Attack, InputKind::Button), std::vector<std::string>{"b"});
  auto rows = engine->actions.table().rows();
  bool found = false;
  for (const auto& r : rows)
    if (r.action == GameAction::Slide) found = r.buttons == std::vector<std::string>{"a"};
  EXPECT_TRUE(found);
}

TEST_F(ControlsScreenTest, KeysAloneAndResetToDefaults) {
  run("scene Controls\nframes 2");
  auto key = [this](const std::string& k) {
    engine->devices.key(k, true);
    engine->devices.key(k, false);
    engine->step();
  };
  key("Return");  // Walk left, the first row
  key("Escape");
  EXPECT_EQ(status(), "Esc and Start stay with pause and back");
  key("Return");
  key("Z");
  EXPECT_EQ(status(), "Walk left: Z");
  EXPECT_FALSE(bindings().isDefault());
  run("tap btn-controls-reset\nframes 1");
  EXPECT_TRUE(bindings().isDefault());
}

// The one choice beside the bindings: the buttons faint or hidden while a pad is in use,
// toggled by its row (by pad here: down past the actions, then A) and kept over a restart.
TEST_F(ControlsScreenTest, ThePadChoiceTogglesAndIsKept) {
  run("scene Controls\nframes 2");
  ASSERT_EQ(bindings().padFade, PadFade::Faint);
  for (size_t i = 0; i < rebindableActions().size(); ++i) pad("dpdown");
  pad("a");
  EXPECT_EQ(bindings().padFade, PadFade::Hidden);
  EXPECT_EQ(status(), "Buttons with a pad: Hidden");
  stop();
  start();
  EXPECT_EQ(bindings().padFade, PadFade::Hidden);
  run("scene Controls\nframes 2\ntap row-padFade\nframes 1");
  EXPECT_EQ(bindings().padFade, PadFade::Faint);
  EXPECT_TRUE(bindings().isDefault());
}

}  // namespace
}  // namespace game
