#include "game/weapons/WeaponDef.h"

#include <algorithm>

#include "game/state/GameManager.h"

namespace game {

// The saved per-weapon lists are as long as the rows.
static_assert(kWeaponIdCount == GameManager::kWeaponCount);

namespace {
// An upgrade level read from the save can be -1 (not owned) for a weapon
// equipped by hand.
int upgradeOf(int weapon) {
  if (weapon < 0 || weapon >= static_cast<int>(GameManager::levelUpgrade.size())) return 0;
  return std::clamp(GameManager::levelUpgrade[weapon], 0, 5);
}
}  // namespace

int weaponDamage(const std::array<int, 6>& table, int weapon) {
  const int level = std::clamp(GameManager::levelPlayer, 1, GameManager::kMaxPlayerLevel);
  return table[upgradeOf(weapon)] + kLevelDamage[level - 1];
}

int withUpgradeBonus(int base) { return base + base * kUpgradeBonusPercent[upgradeOf(kFists)] / 100; }

const char* dispatchedMove(int weapon, std::string_view animation) {
  for (size_t i = 0; i < kDispatchAnimations.size(); ++i)
    if (animation == kDispatchAnimations[i]) return weaponDef(weapon).moves[i];
  return nullptr;
}

}  // namespace game
