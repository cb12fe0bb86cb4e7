// The touch layout mode of the controls screen, played as a player does: a finger drags and
// resizes a button, the pad moves one and picks the left-handed preset, and the stage of the
// next run is built at the saved layout.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/controls/HudTouchLayout.h"
#include "game/controls/LayoutEditor.h"
#include "game/controls/TouchLayout.h"
#include "game/player/PlayerController.h"
#include "game/prefs/Preferences.h"
#include "game/stage/SpawnEnemy.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

using ink::Vec2;

class LayoutEditorTest : public ::testing::Test {
 protected:
  LayoutEditorTest() {
    dir = std::filesystem::temp_directory_path() / ("inkblade_layout_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    start();
  }
  ~LayoutEditorTest() override {
    stop();
    std::filesystem::remove_all(dir);
  }
  void start() {
    Preferences::reset();
    GameManager::ResetToInitialValues();
    ink::EngineConfig c;
    c.dataDir = (dir / "data").string();
    engine = std::make_unique<ink::Engine>(c);
    hooks().install(*engine);
  }
  void stop() {
    engine->world.shutdown();
    engine.reset();
    GameManager::ResetToInitialValues();
  }
  void openEditor() {
    ASSERT_TRUE(engine->world.loadSceneNow("Controls"));
    std::ostringstream out;
    ink::ScriptRunner::Context ctx{engine->world, engine->registry, &engine->touch, [this] { engine->step(); }, {}};
    ink::ScriptRunner runner(ctx, out);
    ASSERT_EQ(runner.runText("frames 2\ntap btn-controls-layout\nframes 1"), ink::ScriptRunner::Ok) << out.str();
    editor = engine->world.findObjectOfType<LayoutEditor>();
    ASSERT_TRUE(editor && editor->isOpen());
  }
  Vec2 pixel(Vec2 design) const { return engine->camera.screenToPixel(design); }
  // A finger put down at one design point, moved in small steps through the others, lifted.
  void drag(int finger, std::initializer_list<Vec2> points) {
    Vec2 at = *points.begin();
    engine->touch.fingerDown(finger, pixel(at));
    engine->step();
    for (Vec2 to : points) {
      for (int i = 1; i <= 10; ++i) engine->touch.fingerMove(finger, pixel(at + (to - at) * (i / 10.0f)));
      at = to;
      engine->step();
    }
    engine->touch.fingerUp(finger, pixel(at));
    engine->step();
  }
  void pad(const std::string& button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      engine->devices.padButton(button, true);
      engine->devices.padButton(button, false);
      engine->step();
    }
  }
  PlayerController& enterStage() {
    GameManager::Tutorial = 10;
    GameManager::stage = GameManager::key_stage = 1;
    EXPECT_TRUE(engine->world.loadSceneNow("GamePlay"));
    engine->step();
    if (auto* spawner = engine->world.findObjectOfType<SpawnEnemy>()) spawner->CancelInvoke();  // no waves
    return *engine->world.findObjectOfType<PlayerController>();
  }

  std::filesystem::path dir;
  std::unique_ptr<ink::Engine> engine;
  LayoutEditor* editor = nullptr;
};

// Walk left dragged up and across, then grown by its handle to 200 px; after a restart the
// stage's walk button answers a finger at the new place, in the grown part too, and not at
// the old place.
TEST_F(LayoutEditorTest, MovedAndResizedButtonIsPressedAtItsNewPlaceAfterARestart) {
  openEditor();
  const int left = touchButtonIndex("Left");
  drag(3, {{104, 104}, {104, 400}, {600, 400}});
  EXPECT_EQ(editor->layout().centre(left, {1280, 720}), (Vec2{600, 400}));
  drag(3, {{675, 475}, {700, 500}});  // the handle at the top right corner
  EXPECT_EQ(editor->layout().place(left).size, 200);
  stop();
  start();
  PlayerController& fighter = enterStage();
  ASSERT_EQ(fighter.go, -1);
  engine->touch.fingerDown(5, pixel({104, 104}));  // the old place: nothing there now
  engine->step();
  EXPECT_EQ(fighter.go, -1);
  engine->touch.fingerUp(5, pixel({104, 104}));
  engine->touch.fingerDown(5, pixel({690, 490}));  // inside 200 px, outside the old 150
  engine->step();
  EXPECT_EQ(fighter.go, 0);
  engine->touch.fingerUp(5, pixel({690, 490}));
  engine->step();
  EXPECT_EQ(fighter.go, -1);
}

// By pad alone: up from the first action wraps to the layout button, the right shoulder picks
// walk right, the d-pad moves it, Y grows it; then the tools' left-handed preset mirrors all.
TEST_F(LayoutEditorTest, DrivenByPadAloneWithTheLeftHandedPreset) {
  ASSERT_TRUE(engine->world.loadSceneNow("Controls"));
  engine->step();
  pad("dpup");
  pad("a");
  editor = engine->world.findObjectOfType<LayoutEditor>();
  ASSERT_TRUE(editor && editor->isOpen());
  const int right = touchButtonIndex("Right");
  pad("rightshoulder");
  pad("dpup", 3);
  pad("y");
  EXPECT_EQ(editor->layout().centre(right, {1280, 720}), (Vec2{278, 104 + 3 * LayoutEditor::kKeyStep}));
  EXPECT_EQ(editor->layout().place(right).size, 150 + LayoutEditor::kKeyStep);
  pad("rightshoulder", editor->layout().count());  // past the buttons: reset, left-handed
  pad("a");
  EXPECT_TRUE(editor->layout() == TouchLayout::leftHanded());
  EXPECT_TRUE(*engine->world.service<TouchLayout>() == TouchLayout::leftHanded());
  pad("b");
  EXPECT_FALSE(editor->isOpen());
}

// The stage's HUD at the saved left-handed layout on 16:9, 4:3 and 21:9: every button where the
// layout puts it on that screen, and the whole within the limits there.
TEST_F(LayoutEditorTest, StageHudFollowsTheSavedLayoutAtEveryAspect) {
  *engine->world.service<TouchLayout>() = TouchLayout::leftHanded();
  enterStage();
  auto* placer = engine->world.findObjectOfType<HudTouchLayout>();
  ASSERT_NE(placer, nullptr);
  for (Vec2 size : {Vec2{1280, 720}, Vec2{960, 720}, Vec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)));
    engine->camera.setViewport(size);
    engine->step();
    const TouchLimits limits = screenTouchLimits(engine->camera);
    EXPECT_TRUE(placer->layout() == TouchLayout::leftHanded());
    EXPECT_TRUE(placer->layout().fits(limits));
    for (int i = 0; i < placer->layout().count(); ++i) {
      const ink::GameObject* b = engine->world.find(touchButtonDefs()[i].name);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->position().xy(), placer->layout().centre(i, limits.screen)) << touchButtonDefs()[i].name;
    }
  }
}

}  // namespace
}  // namespace game
