// The per-frame rules: target search, walking, the combo and single-attack groups, the
// archers' arrows and facing.
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/Projectile.h"

namespace game::testing {
namespace {

using EnemyMove = Arena;

TEST_F(EnemyMove, StandsStillWithoutAFighterWithin25Units) {
  fighter(30);
  EnemyController& e = enemy(0, 0);
  run(1.0f);
  EXPECT_FALSE(e._target);
  EXPECT_NEAR(e.gameObject().position().x, 0.0f, 1e-3f);
}

TEST_F(EnemyMove, WalksToTheFighterFacingItThenChainsTheCombo) {
  fighter(4);
  EnemyController& e = enemy(0, 0);
  run(0.5f);
  EXPECT_EQ(animOf(e), "Cr_Walk");
  EXPECT_NEAR(e.gameObject().position().x, 1.5f * 0.5f, 0.1f);  // 1.5 units / s
  EXPECT_FALSE(e.skeletonAnimationHead->flipX());               // fighter to the right
  ASSERT_TRUE(runUntil([&] { return animOf(e) == "Cr_attack"; }, 4.0f));
  EXPECT_LT(e.distance, e.distanceAttack);
  EXPECT_TRUE(e.chuyen);
  // The second attack cuts in at the first one's "chuyen" event (0.42 s), before it ends (0.7 s).
  ASSERT_TRUE(runUntil([&] { return animOf(e) == "Cr_attack_2"; }, 1.0f));
  EXPECT_LT(e.skeletonAnimationHead->animator().trackTime(), 0.1f);
  EXPECT_EQ(e.countAttack, 1);
}

TEST_F(EnemyMove, SingleGroupLoopsItsAttackAndFacesLeft) {
  fighter(-3);
  EnemyController& e = enemy(18, 0);
  ASSERT_TRUE(runUntil([&] { return animOf(e) == "Cr_attack_3"; }, 4.0f));
  EXPECT_TRUE(e.skeletonAnimationHead->flipX());
  EXPECT_TRUE(e.skeletonAnimationHead->animator().isLooping());
  EXPECT_TRUE(e.isattack);
}

TEST_F(EnemyMove, ArchersShootArrowsTowardTheFighter) {
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    ink::GameObject& f = fighter(5 * side);
    EnemyController& e = enemy(15, 0);
    ink::GameObject* arrow = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
          auto arrows = engine.world.findObjectsOfType<Projectile>();
          arrow = arrows.empty() ? nullptr : &arrows.front()->gameObject();
          return arrow != nullptr;
        },
        3.0f));
    EXPECT_EQ(arrow->GetComponent<Projectile>()->TypeOfBullet, 7);
    EXPECT_EQ(arrow->localScale().x, side);
    engine.step();
    engine.step();
    EXPECT_GT(arrow->GetComponent<ink::Rigidbody2D>()->velocity().x * side, 5.0f);
    engine.world.destroy(&f);
    engine.world.destroy(&e.gameObject());
    engine.world.destroy(arrow);
    engine.step();
  }
}

TEST_F(EnemyMove, StageEdgePushesBack) {
  fighter(-12);
  EnemyController& e = enemy(0, -5.0f);
  auto* rb = e.gameObject().GetComponent<ink::Rigidbody2D>();
  // Walking left into the edge at -6, it is pushed back to the right (200 N on 1 kg: 4 units / s).
  ASSERT_TRUE(runUntil([&] { return rb->velocity().x > 2.0f; }, 2.0f));
  EXPECT_GT(e.gameObject().position().x, -5.75f);
}

}  // namespace
}  // namespace game::testing
