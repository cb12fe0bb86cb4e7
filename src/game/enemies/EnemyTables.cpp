// The per-type data of EnemyController and the stats derived from it.
#include <algorithm>

#include "game/enemies/EnemyController.h"

namespace game {

namespace {
using Names = std::vector<std::string>;
// The position carries the meaning: 0 walk, 1 hit, 2 knocked down, 3 attack, 4 second attack, 5
// standing up. Spelling and capitals differ between skeletons and must be kept.
const Names kCr = {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack_2", "CR_dung len"};
const Names kChay = {"Chay_Walk", "Chay_hit", "Chay_nga", "Chay_attack", "Chay_attack2", "Chay_dung len"};
const Names kCr1 = {"Cr_Walk", "Cr_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung len"};
const Names kCrDay = {"Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung day"};
const Names kCrEn = {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack2", "CR_dung len"};
// With no second attack, standing up moves to position 4. The same holds for kHeavy and kBrute,
// and isComboGroup tells the landing code which position to use.
const Names kArcher = {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "CR_dung len"};
const Names kHeavy = {"Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_3", "Cr_dung day"};
const Names kKnight = {"walk", "hit", "down", "attack1", "attack2", "up"};
const Names kBrute = {"walk", "hit", "down", "attack1", "up"};
}  // namespace

// Entry 0 is stage 1 and entry 59 is stage 60. The values do not always rise: stage 20 has 14 and
// stage 21 has 12.
const std::array<float, 61> EnemyController::Heso = {
    1,   2,   2.2, 2.5, 2.5, 3,   3,   4,   5,   5,   5.5, 6.5, 7.5, 8.5, 9.5, 10,  11.5, 12,  13,  14,  12,
    13,  14,  15,  20,  23,  25,  30,  36,  42,  45,  50,  56,  62,  70,  75,  80,  85,   90,  100, 120, 130,
    140, 150, 170, 190, 210, 220, 240, 250, 300, 330, 380, 400, 450, 480, 510, 540, 570,  600, 45};

const std::array<float, EnemyController::kTypeCount> EnemyController::healthMonster = {
    500, 500, 550, 600,  600,  650,  800,  800,  900,  900,  1000, 1200, 1200,  1300,  1400, 400,
    400, 450, 550, 1000, 1100, 1200, 1400, 1500, 1500, 3600, 3500, 4000, 15000, 15000, 30000};

const std::array<int, EnemyController::kTypeCount> EnemyController::damageEnemyNormal = {
    25, 25, 35, 35, 35, 40, 45, 45, 60, 70,  70,  80,   90,  90,  90, 0,
    0,  0,  50, 80, 80, 90, 75, 80, 85, 180, 225, 1000, 300, 750, 750};

// Bosses have their own order. Position 0 is still the starting animation, but position 1 is an
// attack; Hit_Player returns before playing a hit or fall on them.
const std::array<std::vector<std::string>, EnemyController::kTypeCount> EnemyController::AnimationName = {
    kCr,
    kCr,
    kCr,
    kChay,
    kChay,
    kChay,
    kCr1,
    kCr1,
    kCr1,
    kCrDay,
    kCrDay,
    kCrDay,
    kCrEn,
    kCrEn,
    kCrEn,
    kArcher,
    kArcher,
    kArcher,
    kHeavy,
    kKnight,
    kKnight,
    kKnight,
    kBrute,
    kBrute,
    kBrute,
    Names{"di", "attack", "die"},
    Names{"run", "attack", "die", "attack2"},
    Names{"dung im2", "attack", "die", "attack2", "attack3"},
    Names{"dung im", "attack1", "die", "attack2", "attack3", "ulti", "met", "up"},
    Names{"run", "attack", "die", "dung im", "attack 2"},
    Names{"run", "attack 1", "die", "dung im", "attack 2"}};

// A smaller divisor means harder blows: type 0 deals 240 at stage 40 (40 * 6) and 328 at stage 41
// (41 * 8).
int EnemyController::stageDivisor(int stage) {
  if (stage <= 40) return 4;
  if (stage <= 50) return 3;
  if (stage <= 60) return 2;
  return 4;  // endless
}

float EnemyController::healthFor(int type, int stage, bool hard) {
  // Stages below 1 use the first entry and those above 61 the last. Type 3 at stage 10 on hard has
  // 2 * 600 * 5 = 6000 health. The type itself is not checked and must be 0..30.
  const int row = std::clamp(stage, 1, static_cast<int>(Heso.size())) - 1;
  return (hard ? 2.0f : 1.0f) * (healthMonster[type] * Heso[row]);
}

// The integer division comes first and drops the remainder: type 0 at stage 10 deals 10 * (25 / 4)
// = 60, not 62.
int EnemyController::damageFor(int type, int stage) { return stage * (damageEnemyNormal[type] / stageDivisor(stage)); }

bool EnemyController::isComboGroup() const {
  return (typeOfEnemy >= 0 && typeOfEnemy <= 14) || (typeOfEnemy >= 19 && typeOfEnemy <= 21);
}

const std::string& EnemyController::anim(int index) const {
  // Static because a reference to it is returned when the row has no such position, such as 5 for
  // an archer.
  static const std::string kNone;
  const auto& row = AnimationName[std::clamp(typeOfEnemy, 0, kTypeCount - 1)];
  return index >= 0 && index < static_cast<int>(row.size()) ? row[index] : kNone;
}

}  // namespace game
