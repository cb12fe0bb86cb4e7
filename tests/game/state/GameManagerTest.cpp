/*
 * Pins the starting values of the game state and the contents of its experience table. The state
 * is static and outlives a test, so the first two tests call ResetToInitialValues themselves
 * before they check anything and do not depend on run order. The last test reads only the table
 * and needs no reset.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/state/GameManager.h"

namespace game {
namespace {

TEST(GameManager, FreshStartMatchesANewInstall) {
  GameManager::ResetToInitialValues();
  EXPECT_EQ(GameManager::TotalCoin, 12000);
  EXPECT_EQ(GameManager::numberHealth, 3);
  EXPECT_EQ(GameManager::numberBigHealth, 1);
  EXPECT_EQ(GameManager::indexVukhi, 0);
  EXPECT_EQ(GameManager::levelUpgrade, (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(GameManager::key_stage, 1);
  EXPECT_EQ(GameManager::key_stageHard, 1);
  EXPECT_EQ(GameManager::key_sound, 1);
  EXPECT_EQ(GameManager::key_music, 1);
  EXPECT_EQ(GameManager::number_tutorial, 2);
  EXPECT_EQ(GameManager::levelPlayer, 1);
  EXPECT_EQ(GameManager::BonusStage, std::vector<int>(60, -1));
  EXPECT_EQ(GameManager::BonusStageHard, std::vector<int>(60, -1));
  EXPECT_EQ(GameManager::countAdsWeapon, std::vector<int>(10, 0));
  EXPECT_EQ(GameManager::countAdsItem, std::vector<int>(3, 0));
  EXPECT_FALSE(GameManager::isHard);
}

TEST(GameManager, ResetUndoesEveryChange) {
  GameManager::TotalCoin = 5;
  GameManager::isWin = true;
  GameManager::isBossDeath = true;
  GameManager::hesotangdame = 2;
  GameManager::stage = 61;
  GameManager::map = 4;
  // The containers are disturbed in different ways, by a changed entry, a shorter list, an emptied
  // list and an added element, so the reset has to restore lengths as well as values.
  GameManager::BonusStage[3] = 0;
  GameManager::levelUpgrade = {1, 2, 3};
  GameManager::countAdsItem = {};
  GameManager::AllEnemy.emplace_back();
  GameManager::ResetToInitialValues();
  EXPECT_EQ(GameManager::TotalCoin, 12000);
  EXPECT_FALSE(GameManager::isWin);
  EXPECT_FALSE(GameManager::isBossDeath);
  EXPECT_EQ(GameManager::hesotangdame, 1);
  EXPECT_EQ(GameManager::stage, 1);
  EXPECT_EQ(GameManager::map, 0);
  EXPECT_EQ(GameManager::BonusStage[3], -1);
  EXPECT_EQ(GameManager::levelUpgrade.size(), 10u);
  EXPECT_EQ(GameManager::countAdsItem.size(), 3u);
  EXPECT_TRUE(GameManager::AllEnemy.empty());
}

TEST(GameManager, ExperienceTable) {
  const auto& t = GameManager::ExpMaxlevelPlayer;
  ASSERT_EQ(t.size(), 89u);  // levels 1..89; 90 is the cap and is never looked up
  EXPECT_EQ(t[0], 10);
  EXPECT_EQ(t[9], 1000);
  EXPECT_EQ(t[37], 7700);
  // Level L is read from entry L - 1, so levels 39 to 48 cover entries 38 to 47; entry 48, for
  // level 49, is the first above 8000.
  for (int level = 39; level <= 48; ++level) EXPECT_EQ(t[level - 1], 8000) << level;
  EXPECT_EQ(t[48], 8500);
  EXPECT_EQ(t[87], 200000);
  EXPECT_EQ(t[88], 800000);
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
  // The total catches a wrong entry that keeps the order and lies between the spot checks.
  EXPECT_EQ(std::accumulate(t.begin(), t.end(), 0LL), 3261760LL);
}

}  // namespace
}  // namespace game
