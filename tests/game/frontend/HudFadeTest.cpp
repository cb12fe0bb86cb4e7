// The fight buttons fade over the bodies under them and still take every press.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ActionRouter.h"
#include "engine/input/Button.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/Game.h"
#include "game/controls/ControlActions.h"
#include "game/frontend/HudFade.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GamePlayParts.h"
#include "game/stage/SpawnEnemy.h"
#include "game/stage/StageLaunch.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

// The alpha a piece is drawn with: its own colour's times the opacity of its object and
// the object's ancestors.
float drawnAlpha(const ink::SpriteRenderer* s) { return s->color.a * s->gameObject().drawnOpacity(); }
float drawnAlpha(const ink::TextMesh* t) { return t->style.color.a * t->gameObject().drawnOpacity(); }

constexpr float kFloorY = -3.2f;  // world units
const char* const kButtons[] = {"Attack", "Skill1", "Skill2", "Slide", "HelpHealth", "HelpBigHealth", "Left", "Right"};

// The gameplay HUD on its own, with a stand-in fighter body (the real one's
// solid box).
class HudFadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::AllEnemy.clear();
    ink::GameObject& canvas = engine.world.create("Canvas");
    canvas.AddComponent<ink::ScreenSpace>();
    BuildGamePlayHud(canvas, {}, {});
    fade = engine.world.findObjectOfType<HudFade>();
    fighter = &body("Player", {0.6f, 1.8f});
    fighter->setPosition({-20.0f, kFloorY, 0});  // far off to the left
    fade->fighter = *fighter;
    engine.step();
  }
  void TearDown() override { GameManager::AllEnemy.clear(); }

  ink::GameObject& body(const std::string& name, ink::Vec2 size) {
    ink::GameObject& obj = engine.world.create(name);
    obj.AddComponent<ink::BoxCollider2D>(size, ink::Vec2{0, size.y / 2});
    return obj;
  }
  ink::GameObject& button(const char* name) { return *engine.world.find(name); }
  // The world x under a button's centre.
  float worldXUnder(const char* name) { return engine.camera.screenToWorld(button(name).position().xy()).x; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  std::map<std::string, float> opacities() {
    std::map<std::string, float> out;
    for (const char* b : kButtons) out[b] = fade->opacity(button(b));
    return out;
  }

  ink::Engine engine;
  HudFade* fade = nullptr;
  ink::GameObject* fighter = nullptr;
};

TEST_F(HudFadeTest, FadesOnlyTheButtonsOverABody) {
  struct Case {
    const char* under;  // button whose x the body stands at
    ink::Vec2 size;     // body, units
    bool enemy;         // listed in GameManager::AllEnemy (else the fighter)
    std::vector<std::string> faded;
  };
  const Case cases[] = {
      {"Skill1", {0.6f, 1.8f}, false, {"Skill1", "Skill2"}},  // the head reaches skill 2 above
      {"Slide", {0.9f, 4.5f}, true, {"Attack", "Slide"}},     // a boss reaches up to the slide
      {"Slide", {0.55f, 1.8f}, true, {"Attack"}},             // an ordinary enemy only to the attack
      {"Left", {0.6f, 1.8f}, false, {"Left"}},                // the stage's left end, under the walk
  };
  for (const Case& c : cases) {
    ink::GameObject& who = c.enemy ? body("Enemy", c.size) : *fighter;
    if (c.enemy) GameManager::AllEnemy.push_back(who);
    who.setPosition({worldXUnder(c.under), kFloorY, 0});
    steps(3);  // eases, does not snap
    EXPECT_GT(fade->opacity(button(c.faded[0].c_str())), fade->fadedAlpha) << c.under;
    EXPECT_LT(fade->opacity(button(c.faded[0].c_str())), 1.0f) << c.under;
    steps(10);  // past the ease
    std::map<std::string, float> expected;
    for (const char* b : kButtons) expected[b] = 1.0f;
    for (const std::string& b : c.faded) expected[b] = fade->fadedAlpha;
    EXPECT_EQ(opacities(), expected) << c.under;

    // Away again: everything is opaque.
    who.setPosition({-20.0f, kFloorY, 0});
    GameManager::AllEnemy.clear();
    steps(10);
    for (auto& [name, alpha] : expected) alpha = 1.0f;
    EXPECT_EQ(opacities(), expected) << c.under;
    EXPECT_FLOAT_EQ(drawnAlpha(button("Skill1").GetComponent<ink::SpriteRenderer>()), 1.0f);
  }
}

TEST_F(HudFadeTest, CooldownLookAndNumbersFadeWithTheButton) {
  ink::GameObject& skill = button("Skill1");
  auto* face = skill.GetComponent<ink::SpriteRenderer>();
  auto* number = skill.GetComponentInChildren<ink::TextMesh>(true);  // the cooldown number, hidden now
  ASSERT_NE(number, nullptr);
  fighter->setPosition({worldXUnder("Skill1"), kFloorY, 0});
  steps(12);
  EXPECT_FLOAT_EQ(drawnAlpha(face), fade->fadedAlpha);
  EXPECT_FLOAT_EQ(drawnAlpha(number), fade->fadedAlpha);
  EXPECT_FLOAT_EQ(face->color.a, 1.0f);  // the fade leaves the button's own colours alone

  face->color.a = 0.3f;  // the fighter locks the button for its cooldown
  engine.step();
  EXPECT_FLOAT_EQ(face->color.a, 0.3f);
  EXPECT_FLOAT_EQ(drawnAlpha(face), 0.3f * fade->fadedAlpha);

  fighter->setPosition({-20.0f, kFloorY, 0});
  steps(12);
  EXPECT_FLOAT_EQ(drawnAlpha(face), 0.3f);  // still locked, no longer faded
  EXPECT_FLOAT_EQ(drawnAlpha(number), 1.0f);
}

TEST_F(HudFadeTest, AFadedButtonStillTakesTapsAndKeys) {
  ink::GameObject& skill = button("Skill1");
  int presses = 0;
  skill.GetComponent<ink::Button>()->onClick = [&] { ++presses; };
  fighter->setPosition({worldXUnder("Skill1"), kFloorY, 0});
  steps(12);
  ASSERT_TRUE(fade->covering(skill));

  ink::Vec2 pixel;
  ASSERT_TRUE(engine.touch.centerPixel(skill, pixel));
  EXPECT_EQ(engine.touch.pick(pixel), &skill);
  engine.touch.fingerDown(1, pixel);
  engine.touch.fingerUp(1, pixel);
  EXPECT_EQ(presses, 1);

  engine.actions.bind(GameAction::Skill1, "Skill1");
  EXPECT_TRUE(engine.actions.press(GameAction::Skill1));
  engine.actions.release(GameAction::Skill1);
  EXPECT_EQ(presses, 2);
  EXPECT_FLOAT_EQ(fade->opacity(skill), fade->fadedAlpha);
}

// The real stage: held, the walk carries the fighter on to the right wall, under the attack
// button in the corner (the camera stopped at x 14); walking back brings the button back.
TEST(HudFadeInStage, TheFighterAtTheRightEndFadesTheAttackButton) {
  GameManager::ResetToInitialValues();
  ink::Engine engine;
  hooks().install(engine);
  engine.world.loadSceneNow("LoadingSpash");
  StageLaunch(10, false, -1).apply();
  engine.world.loadSceneNow("GamePlay");
  engine.step();
  engine.world.findObjectOfType<SpawnEnemy>()->CancelInvoke();  // no waves: the fighter alone
  auto* fade = engine.world.findObjectOfType<HudFade>();
  auto* fighter = engine.world.findObjectOfType<PlayerController>();
  ASSERT_TRUE(fade && fighter);
  auto walk = [&](const char* button, double seconds) {
    ASSERT_TRUE(engine.touch.pressObject(engine.world.find(button), 1));
    engine.runFor(seconds);
    engine.touch.releaseObject(1, true);
    engine.runFor(0.5);
  };
  std::map<std::string, ink::GameObject*> buttons;
  for (const char* b : kButtons) buttons[b] = engine.world.find(b);
  auto faded = [&] {
    std::vector<std::string> out;
    for (auto& [name, obj] : buttons)
      if (fade->opacity(*obj) < 1.0f) out.push_back(name);
    return out;
  };
  EXPECT_EQ(faded(), std::vector<std::string>{});

  walk("Right", 12.0);
  EXPECT_GT(fighter->gameObject().position().x, 21.0f);
  EXPECT_EQ(faded(), std::vector<std::string>{"Attack"});
  EXPECT_FLOAT_EQ(drawnAlpha(buttons["Attack"]->GetComponent<ink::SpriteRenderer>()), fade->fadedAlpha);

  walk("Left", 3.0);
  EXPECT_EQ(faded(), std::vector<std::string>{});
  EXPECT_FLOAT_EQ(drawnAlpha(buttons["Attack"]->GetComponent<ink::SpriteRenderer>()), 1.0f);
  engine.world.shutdown();
  GameManager::ResetToInitialValues();
}

}  // namespace
}  // namespace game
