// The enemy type rows hold together: rows at their ids, a pattern for every boss
// and for no regular type, the families sharing one, and animation lists long
// enough for how each type fights (the stand-up follows the last attack), and
// every animation a row names drawn in that type's skeleton.
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "engine/anim/SkeletonLoader.h"
#include "game/enemies/BossPattern.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTypeDef.h"

namespace game::testing {
namespace {

int animationCount(const EnemyTypeDef& row) {
  int n = 0;
  while (n < static_cast<int>(row.animations.size()) && row.animations[n]) ++n;
  return n;
}

TEST(EnemyTypeRows, BossesAndOnlyBossesHaveAPatternSharedByFamily) {
  for (const EnemyTypeDef& row : kEnemyTypeDefs) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(&enemyTypeDef(row.id), &row);
    const bool boss = row.id >= kFirstBoss;
    EXPECT_EQ(bossPattern(row.boss) != nullptr, boss);
    EXPECT_EQ(row.attack == EnemyAttack::Boss, boss);
    EXPECT_EQ(row.deathCoins > 0, boss);
  }
  EXPECT_EQ(bossPattern(enemyTypeDef(kBoss1).boss), bossPattern(enemyTypeDef(kBoss2).boss));
  EXPECT_EQ(bossPattern(enemyTypeDef(kBoss5).boss), bossPattern(enemyTypeDef(kBoss6).boss));
  EXPECT_NE(bossPattern(enemyTypeDef(kBoss3).boss), bossPattern(enemyTypeDef(kBoss4).boss));
  EXPECT_FALSE(enemyTypeDef(kBoss5).artFacesLeft) << "boss 5 alone is drawn facing right";
}

TEST(EnemyTypeRows, AnimationListsFitTheWayEachTypeFights) {
  for (const EnemyTypeDef& row : kEnemyTypeDefs) {
    SCOPED_TRACE(row.id);
    const int n = animationCount(row);
    switch (row.attack) {
      case EnemyAttack::Combo:
        EXPECT_EQ(n, 6);  // walk, hit, fall, attack, attack 2, stand up
        break;
      case EnemyAttack::Single:
      case EnemyAttack::Archer:
        EXPECT_EQ(n, 5);
        break;
      case EnemyAttack::Boss:
        EXPECT_GE(n, 3);  // stand or walk, first blow, death
        EXPECT_STREQ(row.animations[2], "die");
        break;
    }
    ASSERT_EQ(static_cast<int>(EnemyController::AnimationName[row.id].size()), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(EnemyController::AnimationName[row.id][i], row.animations[i]);
  }
}

TEST(EnemyTypeRows, EveryNamedAnimationIsInTheTypesSkeleton) {
  for (const EnemyTypeDef& row : kEnemyTypeDefs) {
    const std::string file = std::string(INKBLADE_ASSET_DIR) + "/skeletons/enemy/" + std::to_string(row.id) + ".json";
    auto loaded = ink::anim::loadSkeletonFile(file);
    ASSERT_TRUE(loaded) << file << ": " << loaded.error;
    for (int i = 0; i < animationCount(row); ++i)
      EXPECT_NE(loaded.data->findAnimation(row.animations[i]), nullptr)
          << "type " << row.id << ": " << row.animations[i];
  }
}

}  // namespace
}  // namespace game::testing
