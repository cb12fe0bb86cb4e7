// The combo, skills and slide as the buttons drive them.
#include <vector>

#include "FighterFixture.h"

namespace game::testing {
namespace {

TEST_F(FighterTest, AttackFiresOnTouchDownAndChainsOnlyAfterTheWindow) {
  build(0);
  ASSERT_EQ(playing(), "idle");
  // Pressed by hand instead of through tap, which also lifts the finger and so could not show that
  // the attack starts on touch down.
  ASSERT_TRUE(e.touch.pressObject(attackButton, 1));  // the finger is still down
  EXPECT_TRUE(pc->attack);
  e.touch.releaseObject(1, true);
  steps(1);
  EXPECT_EQ(playing(), "attack1");
  steps(4);
  tap("Attack");  // before "chuyen": absorbed, nothing restarts
  steps(1);
  EXPECT_EQ(playing(), "attack1");
  EXPECT_TRUE(pc->isComplete);
  EXPECT_EQ(pc->a, 0);
  // "chuyen" is the animation event that opens the window for the next press. The helper fails the
  // test if it does not come within 120 frames.
  stepUntilEvent("chuyen");
  EXPECT_EQ(pc->a, 1);
  EXPECT_TRUE(pc->chuyen);
  tap("Attack");
  steps(1);
  EXPECT_EQ(playing(), "attack2");
  // No press in this step: its completion ends the combo.
  steps(60);
  EXPECT_EQ(playing(), "idle");
  EXPECT_EQ(pc->a, 0);
  EXPECT_FALSE(pc->attack);
  EXPECT_FALSE(pc->chuyen);
  EXPECT_TRUE(pc->isComplete);
}

// A press in the fifth step's window starts attack1 once more, but a press in that extra step's
// window chains nothing. If it did, the animation one frame later would be attack2.
TEST_F(FighterTest, FiveStepsThenOneMoreFirstStepAndNoFurther) {
  build(0);
  tap("Attack");
  steps(1);
  for (const char* next : {"attack2", "attack3", "attack4", "attack5"}) {
    stepUntilEvent("chuyen");
    tap("Attack");
    steps(1);
    EXPECT_EQ(playing(), next);
  }
  stepUntilEvent("chuyen");
  EXPECT_EQ(pc->a, 5);
  tap("Attack");
  steps(1);
  EXPECT_EQ(playing(), "attack1");
  stepUntilEvent("chuyen");
  tap("Attack");
  steps(1);
  EXPECT_EQ(playing(), "attack1");
  steps(60);
  EXPECT_EQ(playing(), "idle");
  EXPECT_EQ(pc->a, 0);
}

TEST_F(FighterTest, AxeFifthStepIgnoresPressesUntilItEnds) {
  build(8);
  tap("Attack");
  steps(1);
  // Four chained presses after the opening one bring the combo from attack1 to attack5.
  for (int i = 0; i < 4; ++i) {
    stepUntilEvent("chuyen");
    tap("Attack");
    steps(1);
  }
  EXPECT_EQ(playing(), "attack5");
  EXPECT_TRUE(pc->isAtk4);
  tap("Attack");
  EXPECT_TRUE(pc->isComplete) << "the press was taken";
  steps(60);
  EXPECT_EQ(playing(), "idle");
  EXPECT_FALSE(pc->isAtk4);
  // No frame is stepped between this press and the check: an accepted press clears isComplete at
  // once. That is how the refused press during attack5, which left it true, is told apart.
  tap("Attack");
  EXPECT_FALSE(pc->isComplete);
}

TEST_F(FighterTest, SkillRefusedDuringComboAndSlideCutsIn) {
  build(0);
  tap("Attack");
  steps(2);
  tap("Skill1");
  tap("Skill2");
  EXPECT_FALSE(pc->skill1);
  EXPECT_FALSE(pc->skill2);
  // The fixture creates the countdown numbers inactive, so one still inactive here was not started
  // by the refused press.
  EXPECT_FALSE(hud("Countdown0").activeSelf()) << "a refused skill starts no cooldown";
  tap("Slide");
  steps(1);
  EXPECT_EQ(playing(), "slide");
  // Positive because the fighter still faces right; the speed is the slide's, well above the
  // walk's 3.2.
  EXPECT_NEAR(velocity().x, 7.5f, 0.01f);
  EXPECT_TRUE(anim().trailEnabled());
  steps(40);
  EXPECT_EQ(playing(), "idle");
  EXPECT_FALSE(pc->attack);
  EXPECT_FALSE(pc->isSlide);
  EXPECT_FALSE(anim().trailEnabled());
}

// A skill pressed while flung waits for the fling to end; an attack pressed meanwhile must
// not lock the fighter (the skill waited for the combo, the combo for the skill).
TEST_F(FighterTest, AttackDuringAWaitingSkillNeitherLocksNorCutsIt) {
  build(0);
  pc->isBanra = true;
  // The order of the two presses matters: the skill is already waiting when the attack comes. One
  // frame after the fling ends the skill plays, and once it is over the fighter is idle, so the
  // attack was not kept for later.
  tap("Skill1");
  tap("Attack");
  steps(5);
  EXPECT_EQ(playing(), "idle") << "nothing starts during the fling";
  pc->isBanra = false;
  steps(1);
  EXPECT_EQ(playing(), "skill1");
  steps(120);
  EXPECT_EQ(playing(), "idle");
  EXPECT_FALSE(pc->skill1);
  tap("Attack");
  steps(1);
  EXPECT_EQ(playing(), "attack1") << "the fighter answers its buttons again";
}

TEST_F(FighterTest, SlideLeftWhenFacingLeftAndSkillsStopTheFighter) {
  build(0, 6.0f);
  hold("Left");
  steps(5);
  EXPECT_NEAR(velocity().x, -3.2f, 0.01f);
  EXPECT_EQ(playing(), "walk");
  EXPECT_FALSE(pc->isright);
  EXPECT_EQ(player->localScale().x, -1.0f);
  // hold uses finger 2 and tap finger 1, so the walking button stays down through the slide until
  // release is called.
  tap("Slide");
  steps(1);
  EXPECT_NEAR(velocity().x, -7.5f, 0.01f);
  steps(40);
  release();
  steps(2);
  tap("Skill1");
  steps(1);
  EXPECT_EQ(playing(), "skill1");
  EXPECT_NEAR(velocity().x, 0.0f, 0.01f);
}

// Walking stops being applied at the stage edges; whatever velocity the body
// has stays.
void expectEdgeHolds(FighterTest& t, ink::GameObject& player, float edge, float dir) {
  // Multiplying by dir lets one comparison serve both edges: (18.3 - 18.5) * 1 and (-4.8 + 5.0) *
  // -1 are both -0.2, and the sign turns once the edge is reached. At 3.2 units a second that
  // takes about four frames, so 60 are plenty.
  for (int i = 0; i < 60 && (player.position().x - edge) * dir < 0; ++i) t.e.step();
  ASSERT_GE((player.position().x - edge) * dir, 0.0f);
  auto* rb = player.GetComponent<ink::Rigidbody2D>();
  // Half a unit a second differs from both the walking speed and zero, so a walk applied again or
  // a reset to standstill would show.
  rb->setVelocity({0.5f * dir, 0});
  for (int i = 0; i < 3; ++i) t.e.step();
  EXPECT_NEAR(rb->velocity().x, 0.5f * dir, 1e-3) << "the walk is neither applied nor reset past the edge";
}

TEST_F(FighterTest, RightEdgeStopsTheWalkWithoutResettingVelocity) {
  build(0, 18.3f);
  hold("Right");
  expectEdgeHolds(*this, *player, 18.5f, 1.0f);
}

TEST_F(FighterTest, LeftEdgeStopsTheWalkWithoutResettingVelocity) {
  build(0, -4.8f);
  hold("Left");
  expectEdgeHolds(*this, *player, -5.0f, -1.0f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every weapon's art lets a player tapping steadily chain the whole combo.
class ComboRhythmTest : public FighterTest, public ::testing::WithParamInterface<int> {};

TEST_P(ComboRhythmTest, SteadyTappingChainsAllFiveSteps) {
  for (int framesBetweenTaps : {10, 15}) {  // six and four taps a second
    SCOPED_TRACE(framesBetweenTaps);
    // The fixture is built on the first pass only; a second build would put another ground and
    // fighter into the same world. The second rhythm therefore depends on the first having ended
    // in idle.
    if (!pc) build(GetParam());
    std::vector<std::string> seen;
    for (int f = 0; f < 60 * 4 && seen.size() < 5; ++f) {
      if (f % framesBetweenTaps == 0) tap("Attack");
      e.step();
      // A name is noted when it changes, and idle is skipped. A combo that broke after attack2
      // would add attack1 again and fail the comparison.
      if (playing() != "idle" && (seen.empty() || seen.back() != playing())) seen.push_back(playing());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"attack1", "attack2", "attack3", "attack4", "attack5"}));
    steps(90);
    ASSERT_EQ(playing(), "idle");
  }
}

// The upper bound is exclusive, so this runs weapons 0 to 9.
INSTANTIATE_TEST_SUITE_P(Weapons, ComboRhythmTest, ::testing::Range(0, 10));

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(FighterTest, FighterAboveTheGroundFallsWhileStandingOrWalking) {
  for (const char* button : {"", "Right"}) {
    SCOPED_TRACE(button);
    if (!pc) build(0);
    // Lifted one unit above its resting height of -3.2. The walking pass shows that setting the
    // horizontal speed does not hold up the fall; a second at 3.2 takes it from about 2 to 5.2,
    // far from the right edge.
    player->setPosition({player->position().x, -2.2f, 0});
    if (*button) hold(button);
    steps(60);
    EXPECT_NEAR(player->position().y, -3.2f, 0.02f);
    if (*button) {
      EXPECT_NEAR(velocity().x, 3.2f, 1e-3);
      release();
    }
  }
}

}  // namespace
}  // namespace game::testing
