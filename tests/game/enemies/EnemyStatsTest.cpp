// Stats an enemy rolls when it is enabled: health and damage by stage and series, the range
// jitter at every enabling (pooled enemies are enabled twice).
#include "engine/core/ObjectPool.h"
#include "game/enemies/EnemyFixture.h"

namespace game::testing {
namespace {

using EnemyStats = Arena;

TEST_F(EnemyStats, DamageByStageUsesTheStageDivisor) {
  struct Case {
    int type, stage, damage;
  };
  for (Case c : {Case{0, 40, 240},
                 {0, 41, 328},
                 {0, 51, 612},
                 {0, 61, 366},
                 {8, 45, 900},
                 {15, 1, 0},
                 {16, 45, 0},
                 {17, 61, 0},
                 {25, 10, 450}}) {
    GameManager::stage = c.stage;
    EnemyController& e = enemy(c.type, 0);
    EXPECT_EQ(e.damageEnemy, c.damage) << "type " << c.type << " stage " << c.stage;
  }
}

TEST_F(EnemyStats, HardModeDoublesHealthOnly) {
  GameManager::stage = 45;
  EnemyController& normal = enemy(8, 0);
  GameManager::isHard = true;
  EnemyController& hard = enemy(8, 2);
  EXPECT_FLOAT_EQ(normal.HealthMaxEnemy, 900.0f * 170.0f);
  EXPECT_FLOAT_EQ(normal.localHealthEnemy, normal.HealthMaxEnemy);
  EXPECT_FLOAT_EQ(hard.HealthMaxEnemy, 2 * normal.HealthMaxEnemy);
  EXPECT_FLOAT_EQ(hard.localHealthEnemy, hard.HealthMaxEnemy);
  EXPECT_EQ(hard.damageEnemy, normal.damageEnemy);
  GameManager::stage = 61;
  EXPECT_FLOAT_EQ(enemy(0, 4).HealthMaxEnemy, 2 * 500.0f * 45.0f);
}

TEST_F(EnemyStats, RangeJitterIsAddedAtEveryEnabling) {
  // The spawner's pre-load spawns and returns an instance before its first frame; the real
  // spawn enables it again: a second jitter on top of the first.
  const float base = 1.0f;  // type 0's template range
  ink::GameObject* o = engine.pool.spawn("Enemy/0", {0, kFloor, 0});
  ASSERT_NE(o, nullptr);
  const float first = o->GetComponent<EnemyController>()->distanceAttack;
  EXPECT_GE(first, base - 0.1f - 1e-4f);
  EXPECT_LE(first, base + 0.21f + 1e-4f);
  engine.pool.despawn(o);
  engine.step();
  ink::GameObject* again = engine.pool.spawn("Enemy/0", {0, kFloor, 0});
  ASSERT_EQ(again, o);
  auto* e = again->GetComponent<EnemyController>();
  const float second = e->distanceAttack - first;
  EXPECT_NE(second, 0.0f);
  EXPECT_GE(second, -0.1f - 1e-4f);
  EXPECT_LE(second, 0.21f + 1e-4f);
  EXPECT_FLOAT_EQ(e->HealthMaxEnemy, 500.0f);
  EXPECT_FALSE(e->isdeath);
}

TEST_F(EnemyStats, TintOnTheThirteenSlots) {
  EnemyController& blue = enemy(13, 0);  // head slot "en"
  EnemyController& orange = enemy(18, 2);
  EnemyController& plain = enemy(0, 4);
  run(0.05f);
  const auto tintOf = [](EnemyController& e, const std::string& slot) {
    const auto* s = e.skeletonAnimationHead->skeleton().findSlot(slot);
    return s ? s->tint : ink::Color(0, 0, 0, 0);
  };
  for (const char* slot : {"en", "Creep_leg", "Creep_mu2", "Creep_hand6"}) {
    EXPECT_EQ(tintOf(blue, slot), ink::Color(0, 0, 1, 1)) << slot;
  }
  EXPECT_EQ(tintOf(orange, "Creep_head"), ink::Color(1, 0.6f, 0, 1));
  EXPECT_EQ(tintOf(orange, "Creep_hand3"), ink::Color(1, 0.6f, 0, 1));
  EXPECT_EQ(tintOf(plain, "Creep_head"), ink::Color::white());
}

}  // namespace
}  // namespace game::testing
