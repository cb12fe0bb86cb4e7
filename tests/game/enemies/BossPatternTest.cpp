// The six bosses' patterns, played in the enemy arena at the fixed 60 Hz step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyFixture.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

class BossPattern : public Arena {
 protected:
  // A fighter who survives anything, so patterns run to their end.
  PlayerController& sturdyFighter(float x) {
    ink::GameObject& f = fighter(x);
    fighter_ = &f;
    engine.step();  // its first frame computes its health
    auto* pc = f.GetComponent<PlayerController>();
    pc->HealthMaxPlayer = 1e6f;  // whole numbers stay exact in a float
    return *pc;
  }
  void moveFighter(float x) {
    ink::Vec3 p = fighter_->position();
    p.x = x;
    fighter_->setPosition(p);
    if (auto* rb = fighter_->GetComponent<ink::Rigidbody2D>()) rb->setVelocity({0, 0});
  }
  ink::GameObject* fighter_ = nullptr;
};

TEST_F(BossPattern, Boss4TakesNothingUnlessTiredEvenFromTheWinSweepButStillBleeds) {
  sturdyFighter(8);
  EnemyController& boss = enemy(28, 0);
  run(0.1f);
  const float full = boss.HealthMaxEnemy;
  const int splashes = countNamed("fx/BloodLeft") + countNamed("fx/BloodRight");
  boss.Hit_Player(5000, false, 0);
  EXPECT_FLOAT_EQ(boss.HealthMaxEnemy, full);
  EXPECT_EQ(countNamed("fx/BloodLeft") + countNamed("fx/BloodRight"), splashes + 1);
  GameManager::isWin = true;
  run(0.2f);
  EXPECT_FALSE(boss.isdeath);
  EXPECT_FLOAT_EQ(boss.HealthMaxEnemy, full);
  boss.isMet = true;
  engine.step();
  EXPECT_TRUE(boss.isdeath);
}

// One whole cycle with the fighter standing at the boss: the counter's steps, three fireballs, the
// sink while tired and the rise, and the return to the first blow.
TEST_F(BossPattern, Boss4RunsItsCounterCycle) {
  sturdyFighter(0);
  EnemyController& boss = enemy(28, 0.1f);
  const float floorY = kFloor + 0.01f;
  std::vector<int> steps;
  int fireballs = 0;
  bool tiredOnlyAt7 = true;
  float lowest = floorY;
  for (int i = 0; i < 60 * 25; ++i) {
    engine.step();
    if (steps.empty() || steps.back() != boss.AttackOfBoss4) steps.push_back(boss.AttackOfBoss4);
    fireballs = std::max(fireballs, countNamed("Boss/Fireball") > 0 ? boss.HitOfBoss4 : fireballs);
    if (boss.isMet && boss.AttackOfBoss4 != 7) tiredOnlyAt7 = false;
    lowest = std::min(lowest, boss.feet().y);
    if (steps.size() > 2 && steps.back() == 0 && steps[steps.size() - 2] == -1) break;
  }
  const std::vector<int> cycle = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 0};
  EXPECT_EQ(steps, cycle);
  EXPECT_EQ(fireballs, 3);
  EXPECT_TRUE(tiredOnlyAt7);
  EXPECT_NEAR(lowest, floorY - 2.5f, 0.1f);
  EXPECT_NEAR(boss.feet().y, floorY, 0.1f);  // risen again
  // It fights raised by the depth it sinks: sunk, its origin is on the ground line.
  EXPECT_NEAR(boss.gameObject().position().y - boss.feet().y, 2.5f, 1e-4f);
}

// Reached while it rises or stands idle after rising, it starts nothing; once the fighter has
// stepped away it must come after them again (it stood still for good, the endless mode stalled).
TEST_F(BossPattern, Boss4ReachedWhileRisingWalksOnAfterTheFighter) {
  for (const int step : {-1, 8}) {
    SCOPED_TRACE(step);
    sturdyFighter(0);
    EnemyController& boss = enemy(28, 0.1f);
    boss.AttackOfBoss4 = step;
    run(0.5f);
    moveFighter(5.0f);
    boss.AttackOfBoss4 = 0;  // what `normal` sets 3 s after the rise
    const float from = boss.gameObject().position().x;
    ASSERT_TRUE(runUntil([&] { return boss.AttackOfBoss4 == 1; }, 6.0f)) << "it never struck again";
    EXPECT_GT(boss.gameObject().position().x, from + 4.0f);
    engine.world.destroy(&boss.gameObject());
    engine.world.destroy(fighter_);
    engine.step();
  }
}

TEST_F(BossPattern, Boss4Attack3HitsOutOfRangeAttack1DoesNot) {
  struct Case {
    int step;
    bool hits;
  };
  for (const Case c : {Case{0, false}, Case{4, true}}) {
    SCOPED_TRACE(c.step);
    PlayerController& pc = sturdyFighter(0);
    EnemyController& boss = enemy(28, 0.1f);
    boss.AttackOfBoss4 = c.step;
    ASSERT_TRUE(runUntil([&] { return boss.isAttacking; }, 1.0f));
    moveFighter(4.0f);  // far beyond its reach
    const float before = pc.HealthMaxPlayer;
    ASSERT_TRUE(runUntil([&] { return boss.AttackOfBoss4 == c.step + 1; }, 2.0f));
    EXPECT_EQ(pc.HealthMaxPlayer < before, c.hits);
    engine.world.destroy(&boss.gameObject());
    engine.world.destroy(fighter_);
    engine.step();
  }
}

// Boss 3 stands at the right; the fighter far to its left draws the beam.
class Boss3Beam : public BossPattern {
 protected:
  Boss3Beam() {
    pc_ = &sturdyFighter(2);
    boss_ = &enemy(27, 18);
  }
  // Runs until the aiming line is drawn; returns the aim point's x.
  float aimed() {
    EXPECT_TRUE(runUntil([&] { return static_cast<bool>(boss_->lazeBoss3); }, 3.0f));
    return boss_->posPlayer.x;
  }
  // Runs the live beam to its end; the health lost in each frame of it.
  std::vector<float> beamFrames() {
    EXPECT_TRUE(runUntil([&] { return boss_->isLaze; }, 2.0f));
    std::vector<float> lost;
    while (boss_->isLaze) {
      const float before = pc_->HealthMaxPlayer;
      engine.step();
      lost.push_back(before - pc_->HealthMaxPlayer);
    }
    return lost;
  }
  static int hitFrames(const std::vector<float>& lost) {
    int n = 0;
    for (float l : lost) n += l > 0;
    return n;
  }
  PlayerController* pc_ = nullptr;
  EnemyController* boss_ = nullptr;
};

TEST_F(Boss3Beam, HurtsSeventyInEveryLogicFrameOfContact) {
  aimed();
  const std::vector<float> lost = beamFrames();
  for (float l : lost) EXPECT_TRUE(l == 0.0f || l == 70.0f) << l;
  // The beam lives one second: one hit per frame, so the total follows the frame rate.
  EXPECT_GE(hitFrames(lost), 58);
  EXPECT_LE(hitFrames(lost), 61);
  EXPECT_EQ(countNamed("Boss/BeamImpact"), 1);
}

TEST_F(Boss3Beam, HurtsOnlyWhereItWasAimedAndWhoeverWalksIntoTheLiveLine) {
  const float aimX = aimed();
  EXPECT_NEAR(aimX, 2.0f, 0.05f);
  moveFighter(-2.0f);  // stepped away before it fires
  EXPECT_EQ(hitFrames(beamFrames()), 0);
  // Next beam: aimed at -2; the fighter walks into the line a unit toward the boss.
  EXPECT_NEAR(aimed(), -2.0f, 0.05f);
  moveFighter(6.0f);
  ASSERT_TRUE(runUntil([&] { return boss_->isLaze; }, 2.0f));
  run(0.2f);
  moveFighter(-1.0f);
  EXPECT_GT(hitFrames(beamFrames()), 20);
}

TEST_F(BossPattern, Boss3LobsBombsAtMiddleRangeAndThrowsACloseFighterLeft) {
  PlayerController& pc = sturdyFighter(10);
  enemy(27, 18);
  ASSERT_TRUE(runUntil([] { return !GameManager::AllBoom.empty(); }, 2.0f));
  moveFighter(19.5f);  // right beside it, on its right
  ASSERT_TRUE(runUntil([&] { return pc.isBanra; }, 3.0f));
  EXPECT_LT(fighter_->GetComponent<ink::Rigidbody2D>()->velocity().x, -5.0f);
}

TEST_F(BossPattern, Boss5AtExactlyTheRestNeitherAttacksNorRests) {
  struct Case {
    float since;
    const char* animation;
    bool attacking;
  };
  for (const Case c : {Case{2.4f, "dung im", false}, Case{2.5f, "run", false}, Case{2.6f, "attack", true}}) {
    SCOPED_TRACE(c.since);
    sturdyFighter(6);
    EnemyController& boss = enemy(29, 0);
    run(0.2f);
    ASSERT_EQ(animOf(boss), "run");
    moveFighter(boss.gameObject().position().x + 2.0f);
    boss.distance = 2.0f;
    boss.currentTime = c.since;
    boss.AllBoss56();
    EXPECT_EQ(animOf(boss), c.animation);
    EXPECT_EQ(boss.isAttacking, c.attacking);
    engine.world.destroy(&boss.gameObject());
    engine.world.destroy(fighter_);
    engine.step();
  }
}

TEST_F(BossPattern, Bosses5And6AlternateAttacksWithRests) {
  for (int type : {29, 30}) {
    SCOPED_TRACE(type);
    sturdyFighter(1.5f);
    EnemyController& boss = enemy(type, 0);
    boss.currentTime = 3.0f;  // long past its last attack
    std::vector<std::string> seen;
    // The second attack flings the fighter away: the boss runs after it in between.
    for (int i = 0; i < 60 * 14; ++i) {
      engine.step();
      if (animOf(boss) != "run" && (seen.empty() || seen.back() != animOf(boss))) seen.push_back(animOf(boss));
    }
    const std::string first = type == 29 ? "attack" : "attack 1";
    const std::vector<std::string> expected = {first, "dung im", "attack 2", "dung im", first, "dung im"};
    ASSERT_GE(seen.size(), expected.size()) << ::testing::PrintToString(seen);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 6), expected);
    engine.world.destroy(&boss.gameObject());
    engine.world.destroy(fighter_);
    engine.step();
  }
}

TEST_F(BossPattern, FlingIsClearedASecondLaterEvenWhenItsBossIsGone) {
  PlayerController& pc = sturdyFighter(1.5f);
  EnemyController& boss = enemy(29, 0);
  boss.attackofBoss5 = 1;  // its next attack is the flinging one
  ASSERT_TRUE(runUntil([&] { return pc.isBanra; }, 3.0f));
  EXPECT_GT(fighter_->GetComponent<ink::Rigidbody2D>()->velocity().x,
            3.0f);  // away from the boss
  engine.world.destroy(&boss.gameObject());
  run(0.9f);
  EXPECT_TRUE(pc.isBanra);
  run(0.15f);
  EXPECT_FALSE(pc.isBanra);
}

TEST_F(BossPattern, Boss2AlternatesItsBlowsAndBoss1RepeatsItsBlow) {
  sturdyFighter(5);
  EnemyController& one = enemy(25, 4);
  EnemyController& two = enemy(26, 6.5f);
  std::vector<std::string> seen;
  for (int i = 0; i < 60 * 5; ++i) {
    engine.step();
    if (seen.empty() || seen.back() != animOf(two)) seen.push_back(animOf(two));
  }
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3),
            (std::vector<std::string>{"attack", "attack2", "attack"}));
  EXPECT_EQ(animOf(one), "attack");
  EXPECT_GE(one.attackofBoss3, 3);  // completed blows, one after another
}

TEST_F(BossPattern, EveryBossDropsEightCoinsWhileItsDieAnimationPlays) {
  for (int type = 25; type <= 30; ++type) {
    SCOPED_TRACE(type);
    EnemyController& boss = enemy(type, 0);
    ink::ObjectRef obj(boss.gameObject());
    run(0.1f);
    boss.dropcoin = -1;  // only the boss's own coins
    boss.isMet = true;
    boss.Hit_Player(100000000, false, 0);
    run(0.45f);
    EXPECT_TRUE(obj);
    EXPECT_EQ(countTag("Coin"), 8);
    run(2.5f);
    EXPECT_FALSE(obj);
    for (ink::GameObject* c : engine.world.findAllWithTag("Coin")) engine.world.destroy(c);
    engine.step();
  }
}

}  // namespace
}  // namespace game::testing
