// Locked buttons look locked and refuse presses with a shake, never an action.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ActionRouter.h"
#include "engine/input/TouchCollider.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Game.h"
#include "game/controls/ControlActions.h"
#include "game/player/PlayerController.h"
#include "game/shop/ShopTestSupport.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"
#include "game/ui/LockedLook.h"

namespace game {
namespace {

// The first-run lesson stage, as a new player meets it.
class LessonStage : public ::testing::Test {
 protected:
  // GameManager's state is static, so it is reset before anything loads. The stage and lesson
  // numbers are set between the two loads: whatever the first scene did to them, GamePlay starts
  // from stage 1 with no lesson done. The fighter is looked up only after one step of the loaded
  // scene.
  void SetUp() override {
    GameManager::ResetToInitialValues();
    hooks().install(engine);
    engine.world.loadSceneNow("LoadingSpash");
    GameManager::stage = 1;
    GameManager::Tutorial = 0;
    GameManager::number_tutorial = 0;
    engine.world.loadSceneNow("GamePlay");
    engine.step();
    fighter = engine.world.findObjectOfType<PlayerController>();
  }
  void TearDown() override {
    engine.world.shutdown();
    GameManager::ResetToInitialValues();
  }
  // Dereferences the lookup directly, so the name must exist in the current scene.
  ink::GameObject& button(const char* name) { return *engine.world.find(name, true); }
  // Asks the touch system for the pixel, so a finger sent there lands where a player's would.
  // EXPECT is used because gtest's ASSERT macros can't return from a function with a value.
  ink::Vec2 centre(const char* name) {
    ink::Vec2 px;
    EXPECT_TRUE(engine.touch.centerPixel(button(name), px));
    return px;
  }

  ink::Engine engine;
  PlayerController* fighter = nullptr;
};

TEST_F(LessonStage, TheLessonsLockedButtonsAreDimmed) {
  // A lock shows in three places at once: the flag, the disabled collider and the opacity. Left is
  // the unlocked control for the same checks.
  for (const char* name : {"Skill1", "Skill2", "HelpHealth", "Pause", "Slide"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ui::IsLocked(&button(name)));
    EXPECT_FALSE(button(name).GetComponent<ink::TouchCollider>()->enabled());
    EXPECT_FLOAT_EQ(button(name).drawnOpacity(), 0.45f);
  }
  EXPECT_FALSE(ui::IsLocked(&button("Left")));
  EXPECT_FLOAT_EQ(button("Left").drawnOpacity(), 1.0f);
}

// As drawn: over the backdrop, the locked face shows 0.45 of what the unlocked face adds.
TEST_F(LessonStage, ALockedButtonIsDrawnDimmed) {
  ink::OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());
  const ink::Vec2 px = centre("Skill1");
  // Renders anew on each call, so every sample reflects the opacity and lock state set just before
  // it.
  auto drawnAt = [&] {
    engine.renderSystem.render(target.canvas());
    return target.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
  };
  ink::GameObject& skill = button("Skill1");
  const ink::Color locked = drawnAt();
  // Hiding the face under a key of its own samples the backdrop without unlocking the button. No
  // engine step runs between the three samples, so the scene behind the face stays the same.
  skill.setOpacity("test-hidden", 0.0f);
  const ink::Color backdrop = drawnAt();
  skill.setOpacity("test-hidden", 1.0f);
  ui::SetLocked(&skill, false);
  const ink::Color open = drawnAt();
  float largest = 0;
  for (auto ch : {&ink::Color::r, &ink::Color::g, &ink::Color::b}) {
    const float full = open.*ch - backdrop.*ch;
    largest = std::max(largest, std::abs(full));
    // With a backdrop of 0.2 and an open face of 0.8, full is 0.6, so the locked pixel should be
    // near 0.2 + 0.27 = 0.47.
    EXPECT_NEAR(locked.*ch - backdrop.*ch, 0.45f * full, 0.03f);
  }
  // If the face matched the backdrop, every difference above would be zero and the comparison
  // would pass without proving anything.
  EXPECT_GT(largest, 0.1f) << "the face stands out from the backdrop when unlocked";
}

TEST_F(LessonStage, ATapOrKeyOnALockedButtonShakesItAndDoesNothing) {
  ink::GameObject& skill = button("Skill1");
  auto* look = skill.GetComponent<ui::LockedLook>();
  ASSERT_NE(look, nullptr);
  const float rest = skill.localRotation();
  const ink::Vec2 px = centre("Skill1");
  engine.touch.fingerDown(1, px);
  engine.touch.fingerUp(1, px);
  // The refusal is counted during the touch calls themselves, as no engine step has run yet.
  EXPECT_EQ(look->refusals(), 1);
  EXPECT_FALSE(fighter->skill1);
  engine.runFor(0.1);
  EXPECT_TRUE(look->shaking());
  EXPECT_NE(skill.localRotation(), rest);
  EXPECT_FALSE(fighter->skill1);
  // By 0.6 s after the tap the shake has ended and the button is back at its starting angle, so px
  // still marks its centre for the later tap.
  engine.runFor(0.5);
  EXPECT_FALSE(look->shaking());
  EXPECT_FLOAT_EQ(skill.localRotation(), rest);

  // Binding the action to the button's name sends a key press through the same lock: press reports
  // false and the refusal count goes from 1 to 2.
  engine.actions.bind(GameAction::Skill1, "Skill1");
  EXPECT_FALSE(engine.actions.press(GameAction::Skill1));
  engine.actions.release(GameAction::Skill1);
  EXPECT_EQ(look->refusals(), 2);
  EXPECT_FALSE(fighter->skill1);

  // Unlocked by the lesson, the same tap is taken.
  ui::SetLocked(&skill, false);
  EXPECT_FLOAT_EQ(skill.drawnOpacity(), 1.0f);
  engine.touch.fingerDown(1, px);
  engine.touch.fingerUp(1, px);
  EXPECT_TRUE(fighter->skill1);
  // The count stays at 2, so a tap that is taken is not also counted as refused.
  EXPECT_EQ(look->refusals(), 2);
}

// The first win's replay is locked until the shop lesson: dimmed, and a tap on it stays on the
// panel instead of playing the stage again.
TEST_F(LessonStage, TheFirstWinsReplayLooksLockedAndRefuses) {
  engine.world.findObjectOfType<GamePlayController>()->Win();
  // Gives the win panel time to appear; the active check below makes sure the tap is aimed at a
  // visible button.
  engine.runFor(4.0);
  ink::GameObject& replay = button("replay");
  ASSERT_TRUE(replay.activeInHierarchy());
  EXPECT_TRUE(ui::IsLocked(&replay));
  EXPECT_FLOAT_EQ(replay.drawnOpacity(), 0.45f);
  EXPECT_FALSE(ui::IsLocked(&button("Map")));
  const ink::Vec2 px = centre("replay");
  engine.touch.fingerDown(1, px);
  engine.touch.fingerUp(1, px);
  engine.runFor(0.5);
  EXPECT_EQ(replay.GetComponent<ui::LockedLook>()->refusals(), 1);
  EXPECT_EQ(engine.world.activeScene(), "GamePlay");
  // Playing the stage again could leave the scene name unchanged, so the panel still being up is
  // checked as well.
  EXPECT_TRUE(button("systemWin").activeSelf());
}

// The shop's lesson locks its other tabs: each looks locked and a tap leaves the weapons open.
TEST(LockedShopTabs, LookLockedAndRefuse) {
  shoptest::ShopGame g;
  // Set before the shop opens, so that it opens in its lesson state.
  GameManager::Tutorial = 1;
  g.open();
  for (const char* tab : {"downitem", "downgold"}) {
    SCOPED_TRACE(tab);
    ink::GameObject* obj = g.find(tab);
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(ui::IsLocked(obj));
    EXPECT_FLOAT_EQ(obj->drawnOpacity(), 0.45f);
    EXPECT_FALSE(g.tap(tab)) << "not pressable";
    ink::Vec2 px;
    ASSERT_TRUE(g.engine().touch.centerPixel(*obj, px));
    // The helper's tap was refused above, so a raw finger is sent to the same spot. One refusal in
    // total shows that only this touch reached the lock.
    g.engine().touch.fingerDown(0, px);
    g.engine().touch.fingerUp(0, px);
    g.engine().runFor(0.2);
    EXPECT_EQ(obj->GetComponent<ui::LockedLook>()->refusals(), 1);
    EXPECT_FALSE(g.find("itemRow0")->activeInHierarchy()) << "the weapons stay open";
  }
}

}  // namespace
}  // namespace game
