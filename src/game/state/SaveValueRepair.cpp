/*
 * Checks loaded save values against two rule tables, one for single numbers and one for arrays,
 * and returns the usable value with a flag telling whether it differs from the input. Nothing here
 * touches GameManager's fields or the store; the caller assigns the result and logs the change. A
 * key without a rule comes back unchanged.
 */
#include "game/state/SaveValueRepair.h"

#include <algorithm>

#include "game/state/GameManager.h"

namespace game {
namespace {

// Both ends are inclusive.
struct IntRule {
  std::string_view key;
  int lo, hi;
};

// Ranges past which some table lookup of the game would go out of bounds.
constexpr IntRule kIntRules[] = {
    {"indexVukhi", 0, GameManager::kWeaponCount - 1},
    {"LevelPlayer", 1, GameManager::kMaxPlayerLevel},
    {"numberHealth", 0, 2147483647},
    {"numberBigHealth", 0, 2147483647},
    {"key_stage", 1, GameManager::kStageCount},
    {"key_stageHard", 1, GameManager::kStageCount},
};

struct ArrayRule {
  std::string_view key;
  std::vector<int> initial;  // the field's initial value: its length and the pad entries
  int lo, hi;                // allowed entry range
};

// With the range -kAny - 1 to kAny, the full range of a 32-bit int, clamping changes nothing and
// only the array's length is mended.
constexpr int kAny = 2147483647;

const std::vector<ArrayRule>& ArrayRules() {
  static const std::vector<ArrayRule> rules = {
      {"levelUpgrade", {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}, -1, 5},
      {"BonusStage", std::vector<int>(GameManager::kStageCount, -1), -kAny - 1, kAny},
      {"BonusStageHard", std::vector<int>(GameManager::kStageCount, -1), -kAny - 1, kAny},
      {"countAdsWeapon", std::vector<int>(GameManager::kWeaponCount, 0), -kAny - 1, kAny},
      {"countAdsItem", std::vector<int>(GameManager::kAdsItemCount, 0), -kAny - 1, kAny},
  };
  return rules;
}

}  // namespace

std::vector<int> LengthenLevelUpgrade(std::vector<int> stored) {
  if (stored.size() <= 9) stored.insert(stored.end(), 3, -1);
  return stored;
}

RepairedInt RepairSavedInt(std::string_view key, int value) {
  for (const IntRule& r : kIntRules) {
    if (r.key != key) continue;
    int v = std::clamp(value, r.lo, r.hi);
    return {v, v != value};
  }
  return {value, false};
}

RepairedArray RepairSavedArray(std::string_view key, std::vector<int> values) {
  for (const ArrayRule& r : ArrayRules()) {
    if (r.key != key) continue;
    // For "levelUpgrade", {2, 7} is padded to ten entries from the same positions of `initial`,
    // then 7 is clamped to 5, giving {2, 5, -1, ...} and changed = true.
    bool changed = values.size() != r.initial.size();
    if (values.size() > r.initial.size()) values.resize(r.initial.size());
    for (std::size_t i = values.size(); i < r.initial.size(); ++i) values.push_back(r.initial[i]);
    for (int& v : values) {
      int c = std::clamp(v, r.lo, r.hi);
      changed |= c != v;
      v = c;
    }
    return {std::move(values), changed};
  }
  return {std::move(values), false};
}

}  // namespace game
