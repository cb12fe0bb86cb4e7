#pragma once
// The 31 enemy types as rows: 0..24 regular fighters, 25..30 the bosses of
// stages 10, 20, 30, 40, 50 and 60. A type's numbers and behaviour live in its
// `EnemyTypeDef`: health and damage before the stage's scaling, its
// animations, its tint, how it attacks, its boss pattern and its drops. A new
// type is one row here plus its art ("enemy/" + id, and a look in
// EnemyTemplates.cpp).
#include <array>
#include <cstddef>

namespace game {

// The bosses by the stage they end: 10, 20, 30, 40, 50, 60.
enum EnemyTypeId : int {
  kBoss1 = 25,
  kBoss2 = 26,
  kBoss3 = 27,
  kBoss4 = 28,
  kBoss5 = 29,
  kBoss6 = 30,
};
inline constexpr int kEnemyTypeCount = 31;
inline constexpr int kFirstBoss = kBoss1;

// The tint of a type's body slots.
enum class EnemyTint { None, Blue, Orange };

// How a regular type fights.
enum class EnemyAttack {
  Combo,   // two chained blows ("attack", then "attack2" after its "chuyen")
  Single,  // one looping blow
  Archer,  // one looping draw; each "attack" event looses an arrow
  Boss,    // its boss pattern decides
};

// The boss patterns, one per family (BossPattern.h).
enum class BossFamily { None, Boss12, Boss3, Boss4, Boss56 };

using EnemyAnimations = std::array<const char*, 8>;  // nullptr after the last

// Regular rows: walk, hit, fall, attack, [attack 2,] stand up.
inline constexpr EnemyAnimations kCr = {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack_2", "CR_dung len"};
inline constexpr EnemyAnimations kChay = {"Chay_Walk",   "Chay_hit",     "Chay_nga",
                                          "Chay_attack", "Chay_attack2", "Chay_dung len"};
inline constexpr EnemyAnimations kCr1 = {"Cr_Walk", "Cr_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung len"};
inline constexpr EnemyAnimations kCrDay = {"Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung day"};
inline constexpr EnemyAnimations kCrEn = {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack2", "CR_dung len"};
inline constexpr EnemyAnimations kArcher = {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "CR_dung len"};
inline constexpr EnemyAnimations kHeavy = {"Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_3", "Cr_dung day"};
inline constexpr EnemyAnimations kKnight = {"walk", "hit", "down", "attack1", "attack2", "up"};
inline constexpr EnemyAnimations kBrute = {"walk", "hit", "down", "attack1", "up"};
// Boss rows: walk or stand, first blow, death, then their own.
inline constexpr EnemyAnimations kBoss1Anims = {"di", "attack", "die"};
inline constexpr EnemyAnimations kBoss2Anims = {"run", "attack", "die", "attack2"};
inline constexpr EnemyAnimations kBoss3Anims = {"dung im2", "attack", "die", "attack2", "attack3"};
inline constexpr EnemyAnimations kBoss4Anims = {"dung im", "attack1", "die", "attack2", "attack3", "ulti", "met", "up"};
inline constexpr EnemyAnimations kBoss5Anims = {"run", "attack", "die", "dung im", "attack 2"};
inline constexpr EnemyAnimations kBoss6Anims = {"run", "attack 1", "die", "dung im", "attack 2"};

struct EnemyTypeDef {
  int id;
  float health;                // before the stage factor and hard mode
  int damage;                  // one blow, before the stage's scaling
  EnemyAnimations animations;  // by index: walk, hit, fall / death, attack, ...
  EnemyTint tint;
  const char* headSlot;  // the slot tinted as the head
  EnemyAttack attack;
  BossFamily boss;    // None for the regular types
  bool artFacesLeft;  // drawn facing left (the bosses but boss 5)
  int deathCoins;     // coins spilled at death besides the drop roll
};

// clang-format off
inline constexpr std::array<EnemyTypeDef, kEnemyTypeCount> kEnemyTypeDefs = {{
    // id, health, damage, animations, tint, head slot, attack, boss family, faces left, coins at death
    {0, 500, 25, kCr, EnemyTint::None, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {1, 500, 25, kCr, EnemyTint::None, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {2, 550, 35, kCr, EnemyTint::None, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {3, 600, 35, kChay, EnemyTint::None, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {4, 600, 35, kChay, EnemyTint::Blue, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {5, 650, 40, kChay, EnemyTint::Orange, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {6, 800, 45, kCr1, EnemyTint::None, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {7, 800, 45, kCr1, EnemyTint::Blue, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {8, 900, 60, kCr1, EnemyTint::Orange, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {9, 900, 70, kCrDay, EnemyTint::None, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {10, 1000, 70, kCrDay, EnemyTint::Blue, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {11, 1200, 80, kCrDay, EnemyTint::Orange, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {12, 1200, 90, kCrEn, EnemyTint::None, "en", EnemyAttack::Combo, BossFamily::None, false, 0},
    {13, 1300, 90, kCrEn, EnemyTint::Blue, "en", EnemyAttack::Combo, BossFamily::None, false, 0},
    {14, 1400, 90, kCrEn, EnemyTint::Orange, "en", EnemyAttack::Combo, BossFamily::None, false, 0},
    {15, 400, 0, kArcher, EnemyTint::None, "Creep_head", EnemyAttack::Archer, BossFamily::None, false, 0},
    {16, 400, 0, kArcher, EnemyTint::Blue, "Creep_head", EnemyAttack::Archer, BossFamily::None, false, 0},
    {17, 450, 0, kArcher, EnemyTint::Orange, "Creep_head", EnemyAttack::Archer, BossFamily::None, false, 0},
    {18, 550, 50, kHeavy, EnemyTint::Orange, "Creep_head", EnemyAttack::Single, BossFamily::None, false, 0},
    {19, 1000, 80, kKnight, EnemyTint::None, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {20, 1100, 80, kKnight, EnemyTint::Blue, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {21, 1200, 90, kKnight, EnemyTint::Orange, "Creep_head", EnemyAttack::Combo, BossFamily::None, false, 0},
    {22, 1400, 75, kBrute, EnemyTint::None, "Creep_head", EnemyAttack::Single, BossFamily::None, false, 0},
    {23, 1500, 80, kBrute, EnemyTint::Blue, "Creep_head", EnemyAttack::Single, BossFamily::None, false, 0},
    {24, 1500, 85, kBrute, EnemyTint::Orange, "Creep_head", EnemyAttack::Single, BossFamily::None, false, 0},
    {25, 3600, 180, kBoss1Anims, EnemyTint::None, "Creep_head", EnemyAttack::Boss, BossFamily::Boss12, true, 8},
    {26, 3500, 225, kBoss2Anims, EnemyTint::None, "Creep_head", EnemyAttack::Boss, BossFamily::Boss12, true, 8},
    {27, 4000, 1000, kBoss3Anims, EnemyTint::None, "Creep_head", EnemyAttack::Boss, BossFamily::Boss3, true, 8},
    {28, 15000, 300, kBoss4Anims, EnemyTint::None, "Creep_head", EnemyAttack::Boss, BossFamily::Boss4, true, 8},
    {29, 15000, 750, kBoss5Anims, EnemyTint::None, "Creep_head", EnemyAttack::Boss, BossFamily::Boss56, false, 8},
    {30, 30000, 750, kBoss6Anims, EnemyTint::None, "Creep_head", EnemyAttack::Boss, BossFamily::Boss56, true, 8},
}};
// clang-format on

// The row of a type id, clamped into 0..30.
constexpr const EnemyTypeDef& enemyTypeDef(int type) {
  return kEnemyTypeDefs[static_cast<std::size_t>(type < 0 ? 0 : type >= kEnemyTypeCount ? kEnemyTypeCount - 1 : type)];
}

// One column of the rows as an array by type id (the tables scripts read).
template <typename T>
constexpr std::array<T, kEnemyTypeCount> enemyColumn(T EnemyTypeDef::*field) {
  std::array<T, kEnemyTypeCount> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = kEnemyTypeDefs[i].*field;
  return out;
}

}  // namespace game
