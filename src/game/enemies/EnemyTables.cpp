// The stage factor, the views of the type rows and the stats derived from them.
#include <algorithm>

#include "game/enemies/BossPattern.h"
#include "game/enemies/EnemyController.h"

namespace game {

const std::array<float, 61> EnemyController::Heso = {
    1,   2,   2.2, 2.5, 2.5, 3,   3,   4,   5,   5,   5.5, 6.5, 7.5, 8.5, 9.5, 10,  11.5, 12,  13,  14,  12,
    13,  14,  15,  20,  23,  25,  30,  36,  42,  45,  50,  56,  62,  70,  75,  80,  85,   90,  100, 120, 130,
    140, 150, 170, 190, 210, 220, 240, 250, 300, 330, 380, 400, 450, 480, 510, 540, 570,  600, 45};

const std::array<std::vector<std::string>, EnemyController::kTypeCount> EnemyController::AnimationName = [] {
  std::array<std::vector<std::string>, kTypeCount> names;
  // Null entries are skipped, so a row is as long as its animations: standing up is index 5 for
  // the two-blow types and 4 for the other regular ones.
  for (const EnemyTypeDef& row : kEnemyTypeDefs)
    for (const char* name : row.animations)
      if (name) names[static_cast<size_t>(row.id)].emplace_back(name);
  return names;
}();

int EnemyController::stageDivisor(int stage) {
  if (stage <= 40) return 4;
  if (stage <= 50) return 3;
  if (stage <= 60) return 2;
  return 4;  // endless
}

// Stages past the table read its last entry, and stage 0 or below its first. Type 4 on stage 3 in
// hard mode gets 2 * (600 * 2.2) = 2640. The type is not clamped here, so it must be 0..30.
float EnemyController::healthFor(int type, int stage, bool hard) {
  const int row = std::clamp(stage, 1, static_cast<int>(Heso.size())) - 1;
  return (hard ? 2.0f : 1.0f) * (healthMonster[type] * Heso[row]);
}

// The integer division runs first and drops the remainder: type 0 on stage 5 deals 5 * (25 / 4) =
// 5 * 6 = 30, not 31.
int EnemyController::damageFor(int type, int stage) { return stage * (damageEnemyNormal[type] / stageDivisor(stage)); }

bool EnemyController::isComboGroup() const {
  // typeDef() clamps the id, so without the range test an id of -1 would pass for type 0, a Combo.
  return typeOfEnemy >= 0 && typeOfEnemy < kTypeCount && typeDef().attack == EnemyAttack::Combo;
}

bool EnemyController::isArcher() const {
  return typeOfEnemy >= 0 && typeOfEnemy < kTypeCount && typeDef().attack == EnemyAttack::Archer;
}

const BossPattern* EnemyController::pattern() const { return bossPattern(typeDef().boss); }

const std::string& EnemyController::anim(int index) const {
  // Static, because the function returns a reference to it.
  static const std::string kNone;
  const auto& row = AnimationName[std::clamp(typeOfEnemy, 0, kTypeCount - 1)];
  return index >= 0 && index < static_cast<int>(row.size()) ? row[index] : kNone;
}

}  // namespace game
