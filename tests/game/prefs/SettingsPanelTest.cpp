// The settings panel as a player meets it: the round button at the foot of the menu's
// settings column, choices that show at once, are kept in preferences.json and come back
// on the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

// Drives the real menu through scripted taps, with a data directory on disk that outlives the
// engine. A restart is stop() followed by start(): the statics are reset in between, so a choice
// seen afterwards must have come from the file.
class SettingsPanelTest : public ::testing::Test {
 protected:
  SettingsPanelTest() {
    // The process id keeps test processes running side by side out of each other's files;
    // leftovers under the same id are removed before the first start.
    dir = std::filesystem::temp_directory_path() / ("inkblade_prefs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    start();
  }
  ~SettingsPanelTest() override {
    // The engine goes first, while its data directory still exists. A test that has already
    // stopped it is fine, since stop() returns at once when there is no engine.
    stop();
    std::filesystem::remove_all(dir);
    Preferences::reset();
  }
  void start(const std::string& lang = "") {
    // The statics outlive an engine, so they are cleared before the new one is built and the menu
    // loaded.
    Preferences::reset();
    GameManager::ResetToInitialValues();
    ink::EngineConfig c;
    c.dataDir = (dir / "data").string();
    c.headless = true;
    c.language = lang;
    engine = std::make_unique<ink::Engine>(c);
    game::hooks().install(*engine);
    engine->world.loadSceneNow("Menu");
  }
  void stop() {
    if (!engine) return;
    engine->world.shutdown();
    engine.reset();
    GameManager::ResetToInitialValues();
  }
  void run(const std::string& script) {
    std::ostringstream out;
    // Built anew on each call, so the references follow the current engine after a restart. A
    // failed script is reported with its output, but the test goes on.
    ink::ScriptRunner::Context ctx{engine->world, engine->registry, &engine->touch, [this] { engine->step(); }, {}};
    ink::ScriptRunner runner(ctx, out);
    EXPECT_EQ(runner.runText(script), ink::ScriptRunner::Ok) << out.str();
  }
  // Expects a freshly loaded menu: the column is opened first, because the panel's button is
  // reached through it.
  void openPanel() { run("waitgame 2.6\ntap btn-setting\nwaitgame 0.5\ntap btn-preferences\nframes 1"); }
  // Reads the text of an object or of its named child, inactive ones included. A missing object or
  // text gives "<no name>" instead of a null access, so the comparison fails with a readable
  // message.
  std::string shown(const std::string& name, const std::string& child = "") {
    ink::GameObject* o = engine->world.find(name, true);
    if (o && !child.empty()) o = o->findChild(child);
    auto* t = o ? o->GetComponent<ink::TextMesh>() : nullptr;
    return t ? t->text : "<no " + name + ">";
  }
  std::string file() {
    std::ifstream in(dir / "data" / "preferences.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir;
  std::unique_ptr<ink::Engine> engine;
};

TEST_F(SettingsPanelTest, TheColumnGainsOneButtonAndTheOthersKeepTheirPlaces) {
  run("waitgame 2.6\ntap btn-setting\nwaitgame 0.5");
  struct Place {
    const char* name;
    float y;
  };
  // The column steps down by 0.9 per button, so the new one belongs at -2.7 - 0.9 = -3.6.
  for (Place p : {Place{"btnMusic", -0.9f}, Place{"btnSound", -1.8f}, Place{"btn-rank", -2.7f},
                  Place{"btn-preferences", -3.6f}}) {
    ink::GameObject* o = engine->world.find(p.name, true);
    ASSERT_NE(o, nullptr) << p.name;
    EXPECT_NEAR(o->localPosition().y, p.y, 1e-4) << p.name;
  }
  ink::GameObject* panel = engine->world.find("settings-panel", true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  run("tap btn-preferences\nframes 1");
  EXPECT_TRUE(panel->activeSelf());
  run("tap btn-settings-close\nframes 1");
  EXPECT_FALSE(panel->activeSelf());
}

// The CONTROLS button sat on the frame's bottom edge; it belongs on the parchment, clear of the
// frame's painted border (a quarter of a unit at the drawn size).
TEST_F(SettingsPanelTest, TheControlsButtonSitsInsideTheFrame) {
  openPanel();
  ink::GameObject* frame = engine->world.find("settings-panel", true)->findChild("Frame");
  ink::GameObject* button = engine->world.find("btn-controls", true);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(button, nullptr);
  // The button's local position is compared directly with half the frame's size, which holds only
  // while both are measured from the frame's centre. For example, with a half height of 3, a
  // button 0.6 high at y = -2.4 reaches 2.7 down, within the allowed 2.75.
  const ink::Vec2 half = frame->GetComponent<ink::SpriteRenderer>()->size * 0.5f;
  const ink::Vec2 size = button->GetComponent<ink::TouchCollider>()->size;
  const ink::Vec3 at = button->localPosition();
  constexpr float kBorder = 0.25f;
  EXPECT_LE(-(at.y - size.y / 2), half.y - kBorder);
  EXPECT_LE(at.y + size.y / 2, half.y - kBorder);
  EXPECT_LE(std::abs(at.x) + size.x / 2, half.x - kBorder);
}

TEST_F(SettingsPanelTest, PickingVietnameseChangesTheScreenAtOnceAndSurvivesARestart) {
  EXPECT_EQ(shown("PlayText"), "PLAY");
  openPanel();
  EXPECT_EQ(shown("Row-settings.shake"), "Screen shake");
  run("tap btn-lang-vi");  // no frame in between: the texts are already the new ones
  EXPECT_EQ(shown("PlayText"), "CHƠI");
  EXPECT_EQ(shown("TaptoPlay"), "CHẠM ĐỂ CHƠI");
  EXPECT_EQ(shown("Row-settings.shake"), "Rung màn hình");
  EXPECT_EQ(shown("Title"), "CÀI ĐẶT");
  // The file is read while the engine still runs: the tap itself must save, not the shutdown.
  EXPECT_NE(file().find("\"language\": 1"), std::string::npos) << file();

  stop();
  start();
  EXPECT_EQ(Preferences::language, Language::Vietnamese);
  EXPECT_EQ(shown("PlayText"), "CHƠI");

  // --lang en is for one run: the screen is English, the kept choice is not touched.
  stop();
  start("en");
  EXPECT_EQ(shown("PlayText"), "PLAY");
  // This third start, without a language, shows that the English run left the stored choice alone.
  stop();
  start();
  EXPECT_EQ(shown("PlayText"), "CHƠI");
}

TEST_F(SettingsPanelTest, SwitchesAndOpacityAreKept) {
  openPanel();
  run("tap btn-shake\ntap btn-flash\ntap btn-numbers\ntap btn-opacity-down\ntap btn-opacity-down\nframes 1");
  EXPECT_EQ(Preferences::screenShake, 0);
  EXPECT_EQ(Preferences::hitFlash, 0);
  EXPECT_EQ(Preferences::damageNumbers, 0);
  // Two taps of 10 from the default 100.
  EXPECT_EQ(Preferences::hudOpacity, 80);
  EXPECT_EQ(shown("texhMeshOpacity"), "80%");
  EXPECT_EQ(shown("btn-shake", "label"), "OFF");
  // Twelve more taps would pass below zero from 80, so this checks that the button stops at the
  // minimum.
  for (int i = 0; i < 12; ++i) run("tap btn-opacity-down");
  EXPECT_EQ(Preferences::hudOpacity, Preferences::kMinHudOpacity);
  // Flash goes back on after being switched off, so the restart must bring back the latest value
  // and not the first one saved.
  run("tap btn-flash");
  stop();
  start();
  EXPECT_EQ(Preferences::screenShake, 0);
  EXPECT_EQ(Preferences::hitFlash, 1);
  EXPECT_EQ(Preferences::damageNumbers, 0);
  EXPECT_EQ(Preferences::hudOpacity, Preferences::kMinHudOpacity);
}

TEST_F(SettingsPanelTest, TheFightsButtonsTakeTheChosenOpacity) {
  openPanel();
  // Six taps take 100 down to 40, which the fight's buttons must carry as a factor of 40 / 100 =
  // 0.4. The same engine loads the stage, so no restart is involved.
  for (int i = 0; i < 6; ++i) run("tap btn-opacity-down");
  ASSERT_EQ(Preferences::hudOpacity, 40);
  GameManager::Tutorial = 10;
  GameManager::stage = 2;
  engine->world.loadSceneNow("GamePlay");
  run("frames 2");
  for (const char* name : {"Attack", "Skill1", "Skill2", "Slide", "Left", "Right", "HelpHealth", "HelpBigHealth"}) {
    ink::GameObject* b = engine->world.find(name, true);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_FLOAT_EQ(b->opacity(Preferences::kHudOpacityFactor), 0.4f) << name;
  }
}

}  // namespace
}  // namespace game
