// Taking hits: the bar, blood, flinch and knock-down, landings and the stand-up, death with
// its event, drops and fade-out, and the win sweep.
#include "engine/anim/Ragdoll.h"
#include "engine/physics/Collider2D.h"
#include "game/companions/GoldController.h"
#include "game/enemies/EnemyFixture.h"

namespace game::testing {
namespace {

using EnemyHit = Arena;

// The clip offset is the share of health lost: after 100 of 500 it is 1 - 400/500 = 0.2. With
// hesotangdame at 2 the same blow takes 200, which leaves 200 of 500, so 0.4 of the bar stays
// visible.
TEST_F(EnemyHit, BarClipsFromTheLeftAndDamageBuffDoubles) {
  fighter(5);
  EnemyController& e = enemy(0, 0);  // 500 health at stage 1
  run(0.05f);
  e.Hit_Player(100, false, 0);
  EXPECT_FLOAT_EQ(e.HealthMaxEnemy, 400.0f);
  EXPECT_FLOAT_EQ(e.ClipHealthEnemy->x(), 0.2f);
  GameManager::hesotangdame = 2;
  e.Hit_Player(100, false, 0);
  EXPECT_FLOAT_EQ(e.HealthMaxEnemy, 200.0f);
  EXPECT_FLOAT_EQ(e.ClipHealthEnemy->visibleFraction(), 0.4f);
  EXPECT_FALSE(e.isdeath);
}

// Follows one enemy from a blow it survives to one it does not. The first leaves 400 health and
// starts the flinch, which holds isNotSkill set and isComplete clear until "Cr_hit" ends; the
// second takes 1000 and kills.
TEST_F(EnemyHit, FlinchPlaysHitAndBloodShowsOnlyWhileAlive) {
  fighter(5);
  EnemyController& e = enemy(0, 0);
  run(0.05f);
  e.Hit_Player(100, false, 0);
  EXPECT_EQ(animOf(e), "Cr_hit");
  EXPECT_TRUE(e.isNotSkill);
  EXPECT_FALSE(e.isComplete);
  EXPECT_EQ(countNamed("fx/BloodRight"), 1);  // left of the fighter: the blow comes from the right
  // 54 frames outlast both the splash and the flinch, so the blood count is back at zero and a
  // splash found after the killing hit could only come from that hit.
  run(0.9f);
  EXPECT_EQ(countNamed("fx/BloodRight"), 0);  // gone after 0.8 s
  EXPECT_TRUE(e.isComplete);                  // "Cr_hit" completed
  EXPECT_FALSE(e.isNotSkill);
  e.Hit_Player(1000, false, 0);  // the killing hit
  EXPECT_TRUE(e.isdeath);
  EXPECT_EQ(countNamed("fx/BloodRight") + countNamed("fx/BloodLeft"), 0);
  // A killing flinch still starts "hit" over the ragdoll.
  EXPECT_EQ(animOf(e), "Cr_hit");
  EXPECT_NE(e.skeletonAnimationHead->ragdoll(), nullptr);
}

// A second knocking blow must leave the running "CR_nga" where it is, so that repeated blows do
// not start the fall over.
TEST_F(EnemyHit, KnockDownOnAKnockedDownEnemyOnlySetsHurt) {
  fighter(5);
  EnemyController& e = enemy(0, 0);
  run(0.3f);
  e.Hit_Player(10, true, 0);
  EXPECT_TRUE(e.isNga);
  EXPECT_EQ(animOf(e), "CR_nga");
  EXPECT_EQ(e.countNga, 0);
  run(0.1f);
  // The 0.1 s run has moved the track off zero, so a restart would show as a smaller time.
  const float t = e.skeletonAnimationHead->animator().trackTime();
  // Cleared by hand so that only the second blow can have set it again.
  e.ishurt = false;
  e.Hit_Player(10, true, 0);
  EXPECT_TRUE(e.ishurt);
  EXPECT_EQ(animOf(e), "CR_nga");
  EXPECT_FLOAT_EQ(e.skeletonAnimationHead->animator().trackTime(), t);  // not restarted
  EXPECT_FALSE(e.isComplete);
}

// countNga counts the landings of one knock-down: at 1 the enemy is still down, and only the next
// landing clears isNga. Getting up and being ready again are separate moments, because isComplete
// stays false until the stand-up animation ends.
TEST_F(EnemyHit, BouncesOnTheFirstLandingAndStandsUpOnTheSecond) {
  fighter(5);
  EnemyController& e = enemy(0, 0);
  run(0.5f);  // settled on the ground
  e.Hit_Player(10, true, 0);
  ASSERT_TRUE(runUntil([&] { return e.countNga == 1; }, 2.0f));
  EXPECT_TRUE(e.isNga);
  EXPECT_EQ(animOf(e), "CR_nga");  // the bounce is no stand-up
  ASSERT_TRUE(runUntil([&] { return !e.isNga; }, 2.0f));
  EXPECT_EQ(animOf(e), "CR_dung len");
  EXPECT_FALSE(e.isComplete);
  ASSERT_TRUE(runUntil([&] { return e.isComplete; }, 1.0f));  // the stand-up's completion resets
  EXPECT_FALSE(e.ishurt);
  run(0.1f);
  EXPECT_NE(animOf(e), "CR_dung len");  // walking or attacking again
}

// Type 22 gets up with "up" where type 0 plays "CR_dung len", so the two must not share one
// stand-up name.
TEST_F(EnemyHit, SingleAttackGroupStandsUpWithIndexFour) {
  fighter(5);
  EnemyController& e = enemy(22, 0);
  run(0.5f);
  e.Hit_Player(10, true, 0);
  ASSERT_TRUE(runUntil([&] { return !e.isNga; }, 3.0f));
  EXPECT_EQ(animOf(e), "up");
}

// Death is spread over time: the event and the disabled collider come inside Hit_Player, the list
// entry goes on the next step, and the object goes after the fade. The second blow hits an enemy
// already dead and must not raise the event again.
TEST_F(EnemyHit, DeathRaisesTheEventOnceLeavesTheListAndFadesOut) {
  fighter(5);
  EnemyController& e = enemy(3, 0);
  // The reference e cannot be used once the object is destroyed; obj can still be asked whether it
  // exists.
  ink::ObjectRef obj(e.gameObject());
  int killed = 0;
  e.EnemyKilled.subscribe([&](EnemyController& who) {
    EXPECT_EQ(&who, &e);
    ++killed;
  });
  run(0.05f);
  e.Hit_Player(100000, true, 0);
  e.Hit_Player(100000, true, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(e.gameObject().GetComponent<ink::Collider2D>()->enabled());
  // A killing blow leaves the list alone, so a loop over AllEnemy can deal one without the list
  // changing under it.
  EXPECT_EQ(GameManager::AllEnemy.size(), 1u);
  engine.step();  // the first frame after death
  EXPECT_TRUE(GameManager::AllEnemy.empty());
  // With the step above this makes 73 frames, 1.22 s after death. The next 60 reach 2.22 s, about
  // 0.92 s into a 2 s fade, so alpha is near 0.54; the last 72 reach 3.42 s, past the end at 3.3
  // s.
  run(1.2f);
  EXPECT_FLOAT_EQ(e.skeletonAnimationHead->alpha(), 1.0f);  // fading starts at 1.3 s
  run(1.0f);
  ASSERT_TRUE(obj);
  EXPECT_LT(e.skeletonAnimationHead->alpha(), 0.6f);
  run(1.2f);
  EXPECT_FALSE(obj);  // about 2 s of fading, then destroyed (never returned to a pool)
  EXPECT_EQ(killed, 1);
}

// A wayDeath of 2 is tried with the fighter on either side, and the throw must turn with it.
TEST_F(EnemyHit, RagdollIsThrownAwayFromTheFighter) {
  struct Case {
    int wayDeath;
    float fighterX;
  };
  for (Case c : {Case{0, 5}, {1, -5}, {2, 5}, {2, -5}}) {
    SCOPED_TRACE(c.wayDeath);
    ink::GameObject& f = fighter(c.fighterX);
    EnemyController& e = enemy(0, 0);
    run(0.05f);
    e.Hit_Player(100000, false, c.wayDeath);
    auto* rag = e.skeletonAnimationHead->ragdoll();
    ASSERT_NE(rag, nullptr);
    const float x0 = rag->rootPosition().x;
    run(0.4f);
    const float moved = rag->rootPosition().x - x0;
    // The factor makes movement away from the fighter positive: with the fighter at 5, a root that
    // moved by -0.3 counts as 0.3.
    EXPECT_GT(moved * (c.fighterX > 0 ? -1.0f : 1.0f), 0.05f) << "moved " << moved;
    engine.world.destroy(&f);
    engine.world.destroy(&e.gameObject());
    engine.step();
  }
}

// Feeds the roll in directly, so chance does not pick the branch. The rows sit at the edges: coins
// through 30, or through 50 with Dog at 1, "Attack" at 91 and 93, "Defense" at 94 and 96, nothing
// from 97.
TEST_F(EnemyHit, DropRollBounds) {
  struct Case {
    int dog, roll;
    int coinsAtLeast, coinsAtMost;
    const char* pickup;  // tag of the pickup expected, or nullptr
  };
  for (Case c : {Case{0, 0, 1, 2, nullptr},
                 {0, 30, 1, 2, nullptr},
                 {0, 31, 0, 0, nullptr},
                 {1, 50, 1, 2, nullptr},
                 {1, 51, 0, 0, nullptr},
                 {0, 91, 0, 0, "Attack"},
                 {0, 93, 0, 0, "Attack"},
                 {1, 94, 0, 0, "Defense"},
                 {0, 96, 0, 0, "Defense"},
                 {0, 97, 0, 0, nullptr},
                 {0, 99, 0, 0, nullptr}}) {
    SCOPED_TRACE(::testing::Message() << "roll " << c.roll << " dog " << c.dog);
    GameManager::Dog = c.dog;
    EnemyController& e = enemy(0, 0);
    e.applyDropRoll(c.roll);
    run(0.5f);
    EXPECT_GE(countTag("Coin"), c.coinsAtLeast);
    EXPECT_LE(countTag("Coin"), c.coinsAtMost);
    // The null check comes first because a std::string cannot be built from a null pointer.
    EXPECT_EQ(countTag("Attack"), c.pickup && std::string(c.pickup) == "Attack" ? 1 : 0);
    EXPECT_EQ(countTag("Defense"), c.pickup && std::string(c.pickup) == "Defense" ? 1 : 0);
    // The tag counts cover the whole world, so leftovers would be added to the next row's.
    for (const char* tag : {"Coin", "Attack", "Defense", "Enemy"})
      for (ink::GameObject* o : engine.world.findAllWithTag(tag)) engine.world.destroy(o);
    engine.step();
  }
}

// No blow is dealt here: isWin alone must take types 0, 5, 10 and 15 through a full death, with
// ragdoll, event, list removal and drops.
TEST_F(EnemyHit, WinSweepKillsEveryRegularEnemyWithDropsAndEvents) {
  fighter(8);
  std::vector<EnemyController*> all;
  int killed = 0;
  for (int i = 0; i < 4; ++i) {
    EnemyController& e = enemy(i * 5, static_cast<float>(i));
    e.EnemyKilled.subscribe([&](EnemyController&) { ++killed; });
    all.push_back(&e);
  }
  run(0.1f);
  for (EnemyController* e : all) e->dropcoin = 99;  // every roll drops coins
  GameManager::isWin = true;
  engine.step();
  for (EnemyController* e : all) {
    EXPECT_TRUE(e->isdeath);
    EXPECT_NE(e->skeletonAnimationHead->ragdoll(), nullptr);
  }
  EXPECT_EQ(killed, 4);
  engine.step();
  EXPECT_TRUE(GameManager::AllEnemy.empty());
  run(0.5f);
  EXPECT_GE(countTag("Coin"), 4);
  // isWin is still set, so this also shows that later frames do not kill the dead again.
  EXPECT_EQ(killed, 4);
}

// A boss dies by another path: isBossDeath is set inside Hit_Player, no ragdoll is built, and
// "die" is checked only after the next frame.
TEST_F(EnemyHit, BossDiesWithEightCoinsAndItsDieAnimation) {
  fighter(8);
  EnemyController& boss = enemy(25, 0);
  ink::ObjectRef obj(boss.gameObject());
  run(0.1f);
  boss.dropcoin = -1;  // only the boss's own eight coins
  boss.Hit_Player(100000, false, 0);
  EXPECT_TRUE(GameManager::isBossDeath);
  EXPECT_EQ(boss.skeletonAnimationHead->ragdoll(), nullptr);
  engine.step();
  EXPECT_EQ(animOf(boss), "die");
  run(0.5f);
  EXPECT_EQ(countTag("Coin"), 8);
  run(2.0f);  // "die" lasts 1.8 s: the boss is gone when it completes
  EXPECT_FALSE(obj);
}

}  // namespace
}  // namespace game::testing
