// The zed's shadow clone, summoned and driven through the fighter's buttons.
#include <tuple>

#include "WeaponFixture.h"
#include "game/player/PlayerZedController.h"

namespace game::testing {
namespace {

// Drives the shadow clone mostly through the fighter's own buttons and compares the two.
// summonable() has to come first: it builds the fighter with weapon 9, creates the clone, links it
// to the fighter's controller and fills both pointers. summon() then taps skill 2 and steps until
// the animation's event makes the clone active. From there accepted presses reach fighter and
// clone alike, while some tests call runAttackEvent directly to skip the button and its cooldown.
class ZedTest : public WeaponTest {
 public:
  void summonable(float x = 2.0f) {
    build(9, x);
    clone = &e.world.create("PlayerPhanThan");
    BuildShadowClone(*clone);
    pc->PlayerPhanThan = *clone;
    zed = clone->GetComponent<PlayerZedController>();
    steps(10);
  }
  // Taps skill 2 and steps until its "attack" event has shown the clone.
  void summon() {
    ASSERT_TRUE(tap("Skill2"));
    for (int i = 0; i < 120 && !clone->activeSelf(); ++i) e.step();
    ASSERT_TRUE(clone->activeSelf());
  }
  std::string clonePlays() { return zed->skeletonAnimationHead.get()->animationName(); }
  ink::GameObject* clone = nullptr;
  PlayerZedController* zed = nullptr;
};

TEST_F(ZedTest, SummonedFourAheadWithinTheStage) {
  struct Case {
    float x;
    bool right;
    float expected;
  };
  // The clone appears 4 units ahead, held between -5 and 18.5: from 2 facing right it stands at 6,
  // from 16 it would be at 20 and is held at 18.5, from -3 facing left -7 becomes -5, and from 3
  // it stands at -1.
  for (Case c : {Case{2, true, 6}, Case{16, true, 18.5f}, Case{-3, false, -5}, Case{3, false, -1}}) {
    SCOPED_TRACE(c.x);
    clear();
    summonable(c.x);
    face(c.right);
    summon();
    EXPECT_FLOAT_EQ(clone->position().x, c.expected);
    EXPECT_FLOAT_EQ(clone->position().y, player->position().y);
    EXPECT_EQ(zed->damagePlayer, pc->damagePlayer);
    EXPECT_NE(clone->tag(), "Player");
    std::string value, error;
    ASSERT_TRUE(e.registry.get(e.world, "PlayerZedController.damagePlayer", value, error)) << error;
    EXPECT_EQ(value, std::to_string(pc->damagePlayer)) << "scripts read the clone";
  }
}

TEST_F(ZedTest, ShowsUpInSkill2ThenIdlesAndTheFirstSummonsTimeHidesIt) {
  summonable();
  summon();
  e.step();
  EXPECT_EQ(clonePlays(), "skill2");
  e.runFor(2.0f);
  EXPECT_EQ(clonePlays(), "idle");
  e.runFor(8.0f);
  // Called directly because the button is still in its 40 s cooldown. The checks then fall at
  // about 19.7 s and 20.2 s after the first summon; a restarted time would keep the clone until
  // about 30 s.
  pc->runAttackEvent("skill2");  // another summon event ten seconds in
  e.runFor(9.7f);
  EXPECT_TRUE(clone->activeSelf());
  e.runFor(0.5f);
  EXPECT_FALSE(clone->activeSelf()) << "the later summon does not extend the first 20 s";
}

TEST_F(ZedTest, TurnsWithTheWalkingButtonsButNeverWalks) {
  summonable();
  summon();
  e.runFor(2.0f);
  const float x = clone->position().x;
  hold("Left");
  steps(20);
  EXPECT_FLOAT_EQ(clone->localScale().x, -1.0f);
  EXPECT_FALSE(zed->isright);
  EXPECT_EQ(clonePlays(), "idle");
  release();
  tap("Slide");
  hold("Right");  // the fighter is sliding: the clone turns all the same
  steps(5);
  release();
  EXPECT_FLOAT_EQ(clone->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(clone->position().x, x);
  EXPECT_LT(player->position().x, x - 2.0f) << "the fighter walked, the clone stayed";
}

TEST_F(ZedTest, RefusedPressesDoNotReachIt) {
  summonable();
  summon();
  e.runFor(2.0f);
  tap("Slide");
  tap("Attack");  // refused while sliding
  EXPECT_FALSE(pc->attack);
  EXPECT_FALSE(zed->attack);
  // Long enough for the slide to end, so that the same press is now taken by both.
  e.runFor(1.0f);
  tap("Attack");
  EXPECT_TRUE(zed->attack);
  tap("Skill1");  // refused during the combo
  EXPECT_FALSE(zed->skill1);
}

TEST_F(ZedTest, ItsBlowsAreDoubledUnderTheDamageBuff) {
  summonable(0.0f);
  tap("Right");  // the clone faces the way the fighter last walked
  summon();
  e.runFor(2.0f);
  EXPECT_TRUE(zed->isright);
  // enemyAt() counts from the fighter, so the clone's own distance is added: with the clone about
  // 4 ahead, the enemy stands about 5 from the fighter and 1 from the clone.
  enemyAt(clone->position().x - player->position().x + 1.0f);  // out of the fighter's reach
  ready();
  GameManager::hesotangdame = 2;
  tap("Attack");
  // Stops at the first loss so that only one blow is counted, and puts the enemy back each frame
  // to keep it within the clone's reach.
  for (int i = 0; i < 30 && lost(0) == 0; ++i) {
    e.step();
    putBack();
  }
  EXPECT_EQ(lost(0), 2.0f * zed->damagePlayer);
}

TEST_F(ZedTest, ItsShotsLastAThirdAndAHalfSecond) {
  summonable();
  summon();
  e.runFor(2.0f);
  // The clone's skill 1 shot is gone after 0.5 s, although the fighter's own shot of the same
  // template flies for 1.5 s. The events are run on the clone alone, so the single shot found is
  // its own.
  for (auto [animation, templ, life] :
       {std::tuple{"attack5", "Effatk5Zed", 0.35f}, std::tuple{"skill1", "Effskill1Zed", 0.5f}}) {
    zed->runAttackEvent(animation);
    e.step();
    ASSERT_EQ(shots(templ).size(), 1u) << templ;
    EXPECT_LT(shots(templ)[0]->GetComponent<ink::Rigidbody2D>()->velocity().x, 0.0f) << "it faces left unturned";
    e.runFor(life - 0.05f);
    EXPECT_EQ(shots(templ).size(), 1u) << templ;
    e.runFor(0.1f);
    EXPECT_TRUE(shots(templ).empty()) << templ;
  }
}

}  // namespace
}  // namespace game::testing
