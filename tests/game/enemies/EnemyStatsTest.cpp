// Stats an enemy rolls when it is enabled: health and damage by stage and series, the range
// jitter at every enabling (pooled enemies are enabled at the pre-load, at the spawn and at
// every re-use).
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

TEST_F(EnemyStats, RangeJitterIsRolledFromTheTemplateAtEveryEnabling) {
  // The spawner's pre-load spawns and returns an instance before its first frame, the real
  // spawn enables it again, and every later wave re-uses it: each enabling rolls a new jitter
  // on the template's range, never on the last roll (which crept up by 0.055 a use).
  const float base = 1.3f;  // type 10's template range
  ink::GameObject* o = nullptr;
  float sum = 0.0f;
  constexpr int kUses = 200;
  for (int use = 0; use < kUses; ++use) {
    ink::GameObject* spawned = engine.pool.spawn("Enemy/10", {0, kFloor, 0});
    ASSERT_NE(spawned, nullptr);
    if (o) {
      ASSERT_EQ(spawned, o) << "the pool re-uses the one instance";
    }
    o = spawned;
    auto* e = o->GetComponent<EnemyController>();
    ASSERT_GE(e->distanceAttack, base - 0.1f - 1e-4f) << "use " << use;
    ASSERT_LE(e->distanceAttack, base + 0.21f + 1e-4f) << "use " << use;
    EXPECT_FLOAT_EQ(e->HealthMaxEnemy, e->localHealthEnemy);
    EXPECT_FALSE(e->isdeath);
    sum += e->distanceAttack;
    engine.pool.despawn(o);
    engine.step();
  }
  // Uniform on [-0.1, 0.21]: mean 0.055, and 200 draws' mean within 0.02 of it (over 4 sigma).
  EXPECT_NEAR(sum / kUses, base + 0.055f, 0.02f);
}

TEST_F(EnemyStats, ReusedEnemyRollsTheSameRangeAsAFreshOneFromTheSameDraw) {
  constexpr uint64_t kSeed = 77;
  engine.world.random().reseed(kSeed);
  const float fresh = enemy(10, 0).distanceAttack;
  ink::GameObject* o = nullptr;
  for (int use = 0; use < 25; ++use) {
    o = engine.pool.spawn("Enemy/10", {4, kFloor, 0});
    ASSERT_NE(o, nullptr);
    engine.pool.despawn(o);
    engine.step();
  }
  engine.world.random().reseed(kSeed);
  ASSERT_EQ(engine.pool.spawn("Enemy/10", {4, kFloor, 0}), o);
  EXPECT_EQ(o->GetComponent<EnemyController>()->distanceAttack, fresh);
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
