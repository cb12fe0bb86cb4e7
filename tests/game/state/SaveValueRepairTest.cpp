/*
 * Checks the repair rules for saved values as plain functions, with no world or store. Two tables
 * drive them: one clamps single integers by key, the other fixes the length and entries of arrays.
 * Array rows pass through LengthenLevelUpgrade first when their key is "levelUpgrade", and the
 * last test covers that step alone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/state/SaveValueRepair.h"

namespace game {
namespace {

struct IntCase {
  const char* key;
  int stored;
  int expected;
};

class RepairInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(RepairInt, ClampsToNearestSafeValue) {
  const IntCase& c = GetParam();
  RepairedInt r = RepairSavedInt(c.key, c.stored);
  EXPECT_EQ(r.value, c.expected);
  // The flag must be set exactly when the value moved: 10 to 9 reports a change, 9 to 9 does not.
  EXPECT_EQ(r.changed, c.stored != c.expected);
}

// The rows sit on and just past each limit: 0 to 9 for indexVukhi, 1 to 90 for LevelPlayer, 1 to
// 60 for the stage keys. The health counts have a floor of 0, and 500 passes untouched.
INSTANTIATE_TEST_SUITE_P(
    Table, RepairInt,
    ::testing::Values(IntCase{"indexVukhi", 0, 0}, IntCase{"indexVukhi", 9, 9}, IntCase{"indexVukhi", 10, 9},
                      IntCase{"indexVukhi", -1, 0}, IntCase{"indexVukhi", INT_MIN, 0}, IntCase{"LevelPlayer", 1, 1},
                      IntCase{"LevelPlayer", 90, 90}, IntCase{"LevelPlayer", 91, 90}, IntCase{"LevelPlayer", 0, 1},
                      IntCase{"LevelPlayer", INT_MAX, 90}, IntCase{"numberHealth", -3, 0},
                      IntCase{"numberHealth", 0, 0}, IntCase{"numberHealth", 500, 500},
                      IntCase{"numberBigHealth", -1, 0}, IntCase{"key_stage", 0, 1}, IntCase{"key_stage", 61, 60},
                      IntCase{"key_stageHard", 99, 60},
                      // Unusual but harmless values are kept as stored.
                      IntCase{"TotalCoin", -50, -50}, IntCase{"Tutorial", 7, 7}, IntCase{"key_sound", 3, 3},
                      IntCase{"levelPlayer", 500, 500} /* the field name is not the key */));

struct ArrayCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  const char* key;
  std::vector<int> stored;
  std::vector<int> expected;
  // Written out per row because it cannot be worked out from stored and expected: "upgrade7" grows
  // from seven to ten entries, yet the repair itself changes nothing.
  bool changed;
};

class RepairArray : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(RepairArray, FixesLengthAndEntries) {
  const ArrayCase& c = GetParam();
  // As the binding does it: an old "levelUpgrade" is lengthened before the repair.
  std::vector<int> loaded = std::string(c.key) == "levelUpgrade" ? LengthenLevelUpgrade(c.stored) : c.stored;
  RepairedArray r = RepairSavedArray(c.key, loaded);
  EXPECT_EQ(r.values, c.expected);
  EXPECT_EQ(r.changed, c.changed);
}

std::vector<int> Fill(int n, int v) { return std::vector<int>(n, v); }
// The first vector is taken by value, so appending leaves the caller's copy alone.
std::vector<int> Cat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Lengthening and repair add up. Four upgrades become seven, then the repair adds three more -1 to
// reach ten and reports a change. Upgrade entries are held between -1 and 5, so 6 and 99 become 5
// and -2 becomes -1. Missing advert counts are filled with 0, not -1.
INSTANTIATE_TEST_SUITE_P(
    Table, RepairArray,
    ::testing::Values(
        // Old saves from the seven-weapon shop: the lengthening alone, no repair needed.
        ArrayCase{"upgrade7", "levelUpgrade", {2, 0, -1, 5, -1, -1, 1}, {2, 0, -1, 5, -1, -1, 1, -1, -1, -1}, false},
        ArrayCase{
            "upgrade10Kept", "levelUpgrade", {0, 1, 2, 3, 4, 5, -1, -1, 0, 1}, {0, 1, 2, 3, 4, 5, -1, -1, 0, 1}, false},
        // Nine entries gain three (the rule), then the last two are cut.
        ArrayCase{"upgrade9", "levelUpgrade", Fill(9, 2), Cat(Fill(9, 2), {-1}), true},
        ArrayCase{"upgradeEmpty", "levelUpgrade", {}, Fill(10, -1), true},
        ArrayCase{"upgrade4", "levelUpgrade", {0, 1, 2, 3}, {0, 1, 2, 3, -1, -1, -1, -1, -1, -1}, true},
        ArrayCase{"upgrade12Cut", "levelUpgrade", Fill(12, 1), Fill(10, 1), true},
        ArrayCase{"upgradeEntries",
                  "levelUpgrade",
                  {0, 6, -2, 5, -1, 99, INT_MIN, 0, 0, 0},
                  {0, 5, -1, 5, -1, 5, -1, 0, 0, 0},
                  true},
        ArrayCase{"bonusShort", "BonusStage", {0, 0}, Cat({0, 0}, Fill(58, -1)), true},
        ArrayCase{"bonusLong", "BonusStageHard", Fill(70, 0), Fill(60, 0), true},
        ArrayCase{"bonusOk", "BonusStage", Fill(60, -1), Fill(60, -1), false},
        ArrayCase{"adsWeaponShort", "countAdsWeapon", {3}, Cat({3}, Fill(9, 0)), true},
        ArrayCase{"adsItemLong", "countAdsItem", {1, 2, 3, 4}, {1, 2, 3}, true},
        ArrayCase{"unknownKey", "somethingElse", {1}, {1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Short arrays gain exactly three entries whatever their length, rather than being filled up to
// ten: nine become twelve and none become three. Bringing the result to ten is left to
// RepairSavedArray.
TEST(LengthenLevelUpgrade, AddsThreeUnownedEntriesOnlyToShortArrays) {
  EXPECT_EQ(LengthenLevelUpgrade({1, 2, 3, 4, 5, 0, 0}), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, -1, -1, -1}));
  EXPECT_EQ(LengthenLevelUpgrade(Fill(9, 0)).size(), 12u);
  EXPECT_EQ(LengthenLevelUpgrade(Fill(10, 0)), Fill(10, 0));
  EXPECT_EQ(LengthenLevelUpgrade({}), Fill(3, -1));
}

}  // namespace
}  // namespace game
