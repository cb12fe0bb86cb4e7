// With a gamepad in use the fight buttons step aside through their "pad" opacity factor and
// badges name the pad's buttons; a finger or the mouse brings the touch layout back at once.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/PadHud.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

const char* const kButtons[] = {"Attack", "Skill1", "Skill2", "Slide", "HelpHealth", "HelpBigHealth", "Left", "Right"};

class PadHudTest : public ::testing::Test {
 protected:
  PadHudTest() {
    Preferences::reset();
    GameManager::ResetToInitialValues();
    engine = std::make_unique<ink::Engine>();
    game::hooks().install(*engine);
    GameManager::Tutorial = 10;
    GameManager::stage = 2;
    engine->world.loadSceneNow("GamePlay");
    engine->runFor(0.5);
    pad = engine->world.findObjectOfType<PadHud>();
  }
  ~PadHudTest() override {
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
  // A pad button pressed and let go, then steps until the buttons have stepped aside.
  void usePad(const std::string& button = "dpright") {
    engine->devices.padButton(1, button, true);
    engine->devices.padButton(1, button, false);
    for (int i = 0; i < 120 && pad->opacity() > target(); ++i) engine->step();
  }
  float target() { return engine->world.service<ControlBindings>()->padFade == PadFade::Hidden ? 0.0f : pad->faint; }
  void expectFactor(float want) {
    for (const char* name : kButtons) {
      ink::GameObject* b = engine->world.find(name, true);
      ASSERT_NE(b, nullptr) << name;
      EXPECT_FLOAT_EQ(b->opacity(PadHud::kFactor), want) << name;
    }
  }
  ink::GameObject& button(const char* name) { return *engine->world.find(name, true); }

  std::unique_ptr<ink::Engine> engine;
  PadHud* pad = nullptr;
};

TEST_F(PadHudTest, PadInUseAndBackByTouchOrMouse) {
  ASSERT_NE(pad, nullptr);
  expectFactor(1.0f);
  EXPECT_EQ(pad->glyphsShown(), "");
  const ink::Color skillColour = button("Skill1").GetComponent<ink::SpriteRenderer>()->color;
  const float chosen = button("Skill1").opacity(Preferences::kHudOpacityFactor);

  struct Case {
    const char* what;
    int finger;  // the mouse is finger 0
  };
  for (Case c : {Case{"touch", 3}, Case{"mouse", 0}}) {
    SCOPED_TRACE(c.what);
    usePad();
    expectFactor(pad->faint);
    EXPECT_EQ(pad->glyphsShown(), "X,Y,B,LB,RB");  // skill 1, skill 2, slide, small and big potion
    // A factor of its own: the fight's colours and the player's chosen opacity stay.
    EXPECT_EQ(button("Skill1").GetComponent<ink::SpriteRenderer>()->color.a, skillColour.a);
    EXPECT_FLOAT_EQ(button("Skill1").opacity(Preferences::kHudOpacityFactor), chosen);
    EXPECT_FLOAT_EQ(button("Skill1").drawnOpacity(), chosen * pad->faint);

    engine->touch.fingerDown(c.finger, {640, 200});  // on the empty sky
    engine->step();
    expectFactor(1.0f);
    EXPECT_EQ(pad->glyphsShown(), "");
    engine->touch.fingerUp(c.finger, {640, 200});
    engine->step();
    expectFactor(1.0f);
  }

  // Chosen hidden on the controls screen (here through its script name): the buttons go.
  run("set ControlBindings.padFade hidden");
  usePad();
  expectFactor(0.0f);
  EXPECT_EQ(pad->glyphsShown(), "X,Y,B,LB,RB");
  for (const char* name : {"Skill1PadBadge", "SlidePadBadge", "HelpHealthPadBadge"})
    EXPECT_FLOAT_EQ(button(name).drawnOpacity(), 1.0f) << name;
}

// A rebinding made while the pad is in use changes the badge at once; a swap changes both.
TEST_F(PadHudTest, GlyphsFollowTheBindings) {
  usePad();
  ASSERT_EQ(pad->glyphsShown(), "X,Y,B,LB,RB");
  run("call ControlBindings.rebind Skill1 button rightshoulder\nframes 1");
  EXPECT_EQ(pad->glyphsShown(), "RB,Y,B,LB,X");
  run("call ControlBindings.rebind Slide button paddle1\nframes 1");
  EXPECT_EQ(pad->glyphsShown(), "RB,Y,P1,LB,X");
  // The new button presses its action, the old one no longer does.
  engine->devices.padButton(1, "paddle1", true);
  EXPECT_TRUE(engine->actions.held(GameAction::Slide));
  engine->devices.padButton(1, "paddle1", false);
  engine->devices.padButton(1, "b", true);
  EXPECT_FALSE(engine->actions.held(GameAction::Slide));
  engine->devices.padButton(1, "b", false);
  run("call ControlBindings.resetToDefaults\nframes 1");
  EXPECT_EQ(pad->glyphsShown(), "X,Y,B,LB,RB");
}

}  // namespace
}  // namespace game
