#pragma once
// The ten weapons as rows. Everything one weapon is to the fighter lives in its
// `WeaponDef`: its name, damage and health tables, its reach, the move each
// animation's "attack" event runs, its sounds, its skill buttons, the kinds of
// its shots and what its art carries. A new weapon is one row here plus its art
// ("Player/" + index, "player/" + index) and the moves its row names.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/audio/AudioController.h"
#include "game/weapons/ShotKind.h"

namespace game {

// Weapon indices, as `GameManager::indexVukhi` stores them.
enum WeaponId : int {
  kFists = 0,
  kStaff = 1,
  kClaw = 2,
  kGuanDao = 3,
  kSword = 4,
  kCloudSword = 5,
  kCrossbow = 6,
  kPike = 7,
  kAxe = 8,
  kZed = 9,
};
inline constexpr int kWeaponIdCount = 10;

// Which of the fighter's points the art's "pointAtk" feeds.
enum class WeaponMuzzle {
  None,
  Cross,  // `PlayerController::attackOfCross`
  Zed,    // `PlayerController::AttackZed`
};

using AudioCue = void (AudioController::*)();

// The animations whose "attack" event runs a move; a row's `moves` follow them.
inline constexpr std::array<const char*, 7> kDispatchAnimations = {"attack1", "attack2", "attack3", "attack4",
                                                                   "attack5", "skill1",  "skill2"};

struct WeaponDef {
  WeaponId id;
  const char* name;                  // as players call it ("guan dao")
  std::array<int, 6> damage;         // blow damage by upgrade level 0..5, before the level's share
  std::array<int, 6> shotDamage;     // the same for its shots; all 0: as `damage`
  std::array<int, 8> shotKinds;      // `Projectile::TypeOfBullet` kinds its shots carry, -1 unused
  float health;                      // added to the fighter's maximum health
  float reach;                       // units; the sweeps that add reach add it to this
  std::array<const char*, 7> moves;  // by kDispatchAnimations; nullptr runs nothing
  AudioCue swing;                    // once per combo step; nullptr: none
  AudioCue everyEvent;               // with every "attack" event; nullptr: none
  const char* skill1Sprite;          // HUD button sprites
  const char* skill2Sprite;
  WeaponMuzzle muzzle;           // the art carries a muzzle point
  bool walkTrail;                // the art carries a trail shown while walking
  bool summonsClone;             // the clone mirrors the fighter's commands
  bool lastStepLocks;            // its fifth combo step ignores attack presses
  const char* attack1EventShot;  // spawn move of the "attack 1" event; nullptr: none
};

inline constexpr std::array<int, 8> kNoShots = {-1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
inline constexpr std::array<WeaponDef, kWeaponIdCount> kWeaponDefs = {{
    {kFists, "fists", {25, 50, 75, 110, 150, 200}, {}, kNoShots, 0, 1.3f,
     {"attack123none", "attack123none", "attack123none", "attack123none", "attack4none", "skill1none", "skill2none"},
     &AudioController::SoundPlayerDam, nullptr, "BT_skill1_none", "BT_skill2_none",
     WeaponMuzzle::None, false, false, false, nullptr},
    {kStaff, "staff", {150, 300, 450, 600, 850, 1050}, {}, kNoShots, 3000, 2.2f,
     {"attack123none", "attack123none", "attack123none", "attack4gay", "attack4none", "skill2gay", "skill1gay"},
     &AudioController::SoundPlayerPlayerGay, nullptr, "BT_skill1_gay", "BT_skill2_gay",
     WeaponMuzzle::None, false, false, false, nullptr},
    {kClaw, "claw", {650, 800, 1000, 1400, 1700, 2100}, {}, {kClawWave, -1, -1, -1, -1, -1, -1, -1}, 8000, 2.0f,
     {"attack123none", "attack123none", "attack123none", "attack123none", "attack4none", "skill2Claw", "skill1Claw"},
     &AudioController::SoundPlayerPlayerClaw, nullptr, "BT_skill1_vuot", "BT_skill2_vuot",
     WeaponMuzzle::None, false, false, false, nullptr},
    {kGuanDao, "guan dao", {1500, 1900, 2500, 3300, 4300, 5500}, {}, kNoShots, 14000, 2.2f,
     {"attack123none", "attack123none", "attack34Dao", "attack34Dao", "attack5Dao", "skill1Dao", "skill2Dao"},
     &AudioController::SoundPlayerPlayerKatana, nullptr, "BT_skill1_daoto", "BT_skill2_daoto",
     WeaponMuzzle::None, false, false, false, nullptr},
    {kSword, "sword", {4000, 5000, 6500, 8000, 9500, 11500}, {4000, 5000, 6500, 8000, 10000, 12000}, {kFallingSword, -1, -1, -1, -1, -1, -1, -1}, 25000, 2.2f,
     {"attack123none", "attack123none", "attack123none", "attack3katana", "attack4none", "skill1katana", "skill2katana"},
     &AudioController::SoundPlayerPlayerKatana, nullptr, "BT_skill1_kiem", "BT_skill2_kiem",
     WeaponMuzzle::None, false, false, false, nullptr},
    {kCloudSword, "cloud sword", {7500, 9000, 12500, 14000, 17000, 20000}, {}, {kCloudBurst, kCloudBlade, -1, -1, -1, -1, -1, -1}, 40000, 2.5f,
     {"attack123none", "attack4none", "attack123none", "attack123none", "attack5Cloud", "skill1Cloud", "aaCloud"},
     &AudioController::SoundPlayerPlayerKatana, nullptr, "BT_skill1_daonho", "BT_skill2_daonho",
     WeaponMuzzle::None, true, false, false, "attack 1"},
    {kCrossbow, "crossbow", {5000, 6000, 7000, 8000, 9000, 10000}, {16000, 20000, 25000, 32000, 40000, 50000},
     {kCrossBolt, kCrossPowerBolt, kCrossSlash, kCrossRainRight, kCrossRainLeft, kCrossSpare1, kCrossSpare2, kCrossSpare3}, 60000, 5.0f,
     {"attack1234Cross", "attack1234Cross", "attack1234Cross", "attack1234Cross", "attack5Cross", "skill1Cross", "skill2Cross"},
     nullptr, &AudioController::SoundPlayerPlayerCross, "BT_skill1_cung", "BT_skill2_cung",
     WeaponMuzzle::Cross, false, false, false, nullptr},
    {kPike, "pike", {24000, 32000, 42000, 52000, 62000, 75000}, {}, {kPikeSpike, -1, -1, -1, -1, -1, -1, -1}, 90000, 2.7f,
     {"attack123none", "attack123none", "attack123none", "attack123none", "attack4none", "skill1Pike", "aaPike"},
     &AudioController::SoundPlayerPlayerKatana, nullptr, "BT_skill1_kich", "BT_skill2_kich",
     WeaponMuzzle::None, false, false, false, nullptr},
    {kAxe, "axe", {33000, 45000, 58000, 72000, 85000, 100000}, {}, kNoShots, 140000, 2.0f,
     {"attack123none", "attack123none", "attack123none", "attack123none", "lungeAttack4none", "skill1Axe", "skill2Axe"},
     &AudioController::SoundPlayerAxe, nullptr, "BT_skill1_axe", "BT_skill2_axe",
     WeaponMuzzle::None, false, false, true, nullptr},
    {kZed, "zed", {45000, 60000, 75000, 95000, 115000, 140000}, {}, {kZedBlade, kZedStar, -1, -1, -1, -1, -1, -1}, 200000, 2.0f,
     {"attack123none", "attack123none", "attack3Zed", "attack123none", "attack5Zed", "skill1Zed", "skill2Zed"},
     &AudioController::SoundPlayerPlayerClaw, nullptr, "BT_skill1_zed", "BT_skill2_zed",
     WeaponMuzzle::Zed, false, true, false, nullptr},
}};
// clang-format on

// What an index outside 0..9 has: no moves, no sounds, nothing on its art.
inline constexpr WeaponDef kNoWeaponDef = {kFists,  "none",  {}, {}, kNoShots,           0,     0,     {},
                                           nullptr, nullptr, "", "", WeaponMuzzle::None, false, false, false,
                                           nullptr};

// The row of a weapon index; kNoWeaponDef outside 0..9.
constexpr const WeaponDef& weaponDef(int weapon) {
  return weapon >= 0 && weapon < kWeaponIdCount ? kWeaponDefs[static_cast<std::size_t>(weapon)] : kNoWeaponDef;
}
// The row of a weapon index clamped into 0..9, for its numbers (a hand-edited
// save can hold anything).
constexpr const WeaponDef& clampedWeaponDef(int weapon) {
  return weaponDef(weapon < 0 ? 0 : weapon >= kWeaponIdCount ? kWeaponIdCount - 1 : weapon);
}

// The damage table a weapon's shots use.
constexpr const std::array<int, 6>& shotTableOf(WeaponId weapon) {
  const WeaponDef& w = kWeaponDefs[weapon];
  return w.shotDamage[0] == 0 ? w.damage : w.shotDamage;
}

// The weapon whose shots carry `kind`, or nullptr (the enemy side's kinds).
constexpr const WeaponDef* weaponOfShotKind(int kind) {
  if (kind < 0) return nullptr;
  for (const WeaponDef& w : kWeaponDefs)
    for (int k : w.shotKinds)
      if (k == kind) return &w;
  return nullptr;
}

// One column of the rows as an array by weapon index (the tables scripts read).
template <typename T>
constexpr std::array<T, kWeaponIdCount> weaponColumn(T WeaponDef::*field) {
  std::array<T, kWeaponIdCount> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = kWeaponDefs[i].*field;
  return out;
}

// The fighter-level share of every blow, by fighter level 1..90. Level 86 is
// below level 85 in the game's own table; kept as it is.
inline constexpr std::array<int, 90> kLevelDamage = {
    25,    50,    75,    100,   125,   150,   175,   200,   225,   250,   275,   300,   325,   350,   375,
    400,   425,   450,   475,   600,   630,   680,   710,   770,   850,   930,   960,   990,   1020,  1050,
    1100,  1150,  1200,  1300,  1400,  1500,  1600,  1700,  1800,  1900,  2000,  2100,  2200,  2300,  2400,
    2500,  2600,  2700,  2800,  2900,  3000,  3400,  3500,  3600,  3700,  3800,  4000,  4200,  4400,  4700,
    5000,  5500,  6000,  6500,  7000,  7500,  8000,  8500,  9000,  9500,  10500, 11000, 11300, 11500, 11800,
    12200, 12600, 13100, 13600, 14100, 14600, 15200, 15800, 16200, 16800, 16400, 17000, 17800, 18600, 20000};
// Everyone's damage bonus in percent, by the fists' upgrade level 0..5.
inline constexpr std::array<int, 6> kUpgradeBonusPercent = {0, 10, 25, 45, 70, 100};

// The one damage formula of the fighter's side: the weapon table at the
// weapon's upgrade level plus the fighter level's share ...
int weaponDamage(const std::array<int, 6>& table, int weapon);
// ... and that raised by the fists' upgrade bonus.
int withUpgradeBonus(int base);

// The move name for a weapon and animation, or nullptr when that animation runs
// nothing.
const char* dispatchedMove(int weapon, std::string_view animation);

}  // namespace game
