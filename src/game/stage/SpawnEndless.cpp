// The endless mode of `SpawnEnemy` (stage 61): growing batches of random
// ordinary enemies, tougher by kill tiers, and a boss at each tier.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

constexpr int kLargestGrowingBatch = 29;  // batches grow by two up to 31 enemies

// Kill tiers: from `kills` on, the boss `bossId` comes when `a` equals `step`.
struct EndlessTier {
  int kills;
  int bossId;
  float bossHealth;  // boss health multiplier
  int increaseExp;
  float tangMau;
};
constexpr EndlessTier kTiers[] = {
    {10, 25, 1.5f, 25, 1.5f},  {50, 26, 1.5f, 35, 2.5f},   {100, 27, 1.5f, 45, 4.0f},
    {200, 28, 2.0f, 60, 6.0f}, {500, 29, 2.0f, 80, 10.0f}, {1000, 30, 2.0f, 100, 20.0f},
};
constexpr int kTierCount = static_cast<int>(sizeof kTiers / sizeof kTiers[0]);

void multiplyHealth(EnemyController* enemy, float factor) {
  if (!enemy) return;
  enemy->HealthMaxEnemy *= factor;
  enemy->localHealthEnemy *= factor;
}

}  // namespace

void SpawnEnemy::InstanceEnemyEndless() {
  Invoke("InstanceEnemyEndless", kReleaseCheck, [this] { InstanceEnemyEndless(); });
  if (checkListEnemyDie()) SinhConEndless();
}

void SpawnEnemy::SinhConEndless() {
  countTurnEndless += 1;
  Enemy = world().random().range(0, 24);
  PosInstance = {static_cast<float>(world().random().range(-5, 18)), -1.8f, 0.0f};
  multiplyHealth(enlist(instantiateNew(Enemy, PosInstance)), tangMau);
  if (countTurnEndless < EnemyEndless) {
    Invoke("SinhConEndless", kSpawnGap, [this] { SinhConEndless(); });
  } else {
    if (EnemyEndless <= kLargestGrowingBatch) EnemyEndless += 2;
    countTurnEndless = 0;
  }
  endlessTierStep();
}

void SpawnEnemy::endlessTierStep() {
  int tier = -1;
  for (int t = 0; t < kTierCount; ++t)
    if (GameManager::numberKill >= kTiers[t].kills) tier = t;
  if (tier < 0) return;
  const EndlessTier& row = kTiers[tier];
  if (a == tier) {
    InstanceBossEndless(row.bossId, row.bossHealth);
    if (tier == kTierCount - 1) {
      GameManager::numberKill = 0;  // the cycle starts again at the first tier
      a = 0;
    } else {
      a += 1;
    }
  }
  increaseExp = row.increaseExp;
  tangMau = row.tangMau;
}

void SpawnEnemy::InstanceBossEndless(int idBoss, float hs) {
  if (idBoss == 27)
    PosInstance = {18.0f, -2.0f, 0.0f};
  else if (idBoss != 29)
    PosInstance = {static_cast<float>(world().random().range(-5, 18)), -1.0f, 0.0f};
  multiplyHealth(enlist(instantiateNew(idBoss, PosInstance)), hs);
}

}  // namespace game
