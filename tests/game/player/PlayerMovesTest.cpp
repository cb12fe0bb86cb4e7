// The fighter's blows against the game's enemies: reach, side, factors, the buff, the bomb return.
#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Projectile.h"
#include "game/player/WeaponMoves.h"

namespace game::testing {
namespace {

// Enemies next to the fighter, shots by template: the weapons' fixture.
using MovesTest = WeaponTest;

TEST_F(MovesTest, FacingSweepReachAndSide) {
  build(0);
  steps(20);
  enemyAt(0.0f);   // at the fighter's x: counts as the right side
  enemyAt(1.29f);  // inside the fists' reach of 1.3
  enemyAt(1.3f);   // exactly at the reach: missed
  enemyAt(-1.0f);  // behind
  ready();
  face(true);
  pc->sweep(*findSweep("attack123none"));
  EXPECT_EQ(lost(0), 50.0f);
  EXPECT_EQ(lost(1), 50.0f);
  EXPECT_EQ(lost(2), 0.0f);
  EXPECT_EQ(lost(3), 0.0f);
  face(false);
  pc->sweep(*findSweep("attack123none"));
  EXPECT_EQ(lost(0), 50.0f) << "facing left the enemy at the same x is not hit";
  EXPECT_EQ(lost(3), 50.0f);
  pc->sweep(*findSweep("skill1none"));  // all around, x2, reach 2.4
  EXPECT_EQ(lost(0), 150.0f);
  EXPECT_EQ(lost(2), 100.0f);
  EXPECT_EQ(lost(3), 150.0f);
}

TEST_F(MovesTest, MoveFactorsTruncate) {
  build(0);
  steps(20);
  enemyAt(0.5f);
  ready();
  face(true);
  pc->damagePlayer = 1015;
  const std::pair<const char*, float> cases[] = {
      {"skill1Axe", 507}, {"skill1Dao", 507}, {"skill2none", 1522}, {"skill2Claw", 5075}, {"skill1gay", 4060}};
  float before = 0;
  for (auto [move, damage] : cases) {
    pc->sweep(*findSweep(move));
    EXPECT_EQ(lost(0) - before, damage) << move;
    before = lost(0);
  }
}

// The fists' combo, blow by blow, as the button and the animation events drive it.
TEST_F(MovesTest, BlowsLandOnTheAttackEventsAndTheBuffDoublesThem) {
  build(0);
  steps(20);
  enemyAt(1.0f);
  ready();
  tap("Attack");
  stepUntilEvent("attack");
  EXPECT_EQ(lost(0), 50.0f);
  stepUntilEvent("chuyen");
  GameManager::hesotangdame = 2;
  tap("Attack");
  stepUntilEvent("attack");
  EXPECT_EQ(lost(0), 150.0f) << "the damage buff doubles what the enemy takes";
}

TEST_F(MovesTest, FistSkillsHitAsOftenAsTheirAnimationsStrike) {
  build(0);
  steps(20);
  enemyAt(1.0f);
  ready();
  tap("Skill1");
  steps(70);
  EXPECT_EQ(lost(0), 2 * 100.0f) << "two strikes of x2";
  tap("Skill2");
  steps(80);
  EXPECT_EQ(lost(0), 2 * 100.0f + 5 * 75.0f) << "then five strikes of x3/2";
}

TEST_F(MovesTest, RightwardComboBlowSendsTheNearbyBombBack) {
  build(0);
  steps(20);
  ink::GameObject& bomb = e.world.create("Boom");
  bomb.setPosition(player->position() + ink::Vec3{1.0f, 0.5f, 0});
  GameManager::AllBoom.emplace_back(bomb);
  steps(1);
  ASSERT_TRUE(pc->_target1 == &bomb);
  face(false);
  pc->sweep(*findSweep("attack123none"));
  EXPECT_FALSE(ink::Tweens::isTweening(bomb)) << "only a blow to the right";
  pc->sweep(*findSweep("skill1none"));
  EXPECT_FALSE(ink::Tweens::isTweening(bomb)) << "only combo blows";
  face(true);
  pc->sweep(*findSweep("attack4none"));
  EXPECT_TRUE(ink::Tweens::isTweening(bomb));
  steps(62);
  EXPECT_NEAR(bomb.position().x, 18.8f, 1e-3);
  EXPECT_NEAR(bomb.position().y, 0.8f, 1e-3);
}

TEST(WeaponDispatch, EveryNamedMoveExistsForTheFistsAndTheSweepFamily) {
  for (const char* anim : kDispatchAnimations) {
    const char* move = dispatchedMove(0, anim);
    ASSERT_NE(move, nullptr) << anim;
    EXPECT_NE(findSweep(move), nullptr) << move;
  }
  EXPECT_STREQ(dispatchedMove(1, "skill1"), "skill2gay");
  EXPECT_STREQ(dispatchedMove(2, "skill1"), "skill2Claw");
  EXPECT_EQ(dispatchedMove(0, "slide"), nullptr);
  EXPECT_EQ(dispatchedMove(10, "attack1"), nullptr);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The body and the pickup sensor are separate objects: an arrow hurts once, and enemies do not
// block the fighter.
TEST_F(MovesTest, AnArrowHurtsOnceAndTheFighterPassesThroughEnemies) {
  build(0);
  steps(20);
  ink::GameObject* arrow = e.templates.instantiate("Enemy/Arrow", player->position() + ink::Vec3{0.2f, 1.0f, 0});
  ASSERT_NE(arrow, nullptr);
  arrow->GetComponent<Projectile>()->dameArrow = 100;
  const float before = pc->HealthMaxPlayer;
  steps(3);
  EXPECT_FLOAT_EQ(before - pc->HealthMaxPlayer, 100.0f);
  EnemyController& blocker = enemyAt(1.0f);
  ready();
  blocker.HealthMaxEnemy = 1e6f;
  const float x0 = player->position().x;
  tap("Slide");
  steps(30);
  EXPECT_GT(player->position().x - x0, 3.0f) << "the slide goes past the enemy";
}

}  // namespace
}  // namespace game::testing
