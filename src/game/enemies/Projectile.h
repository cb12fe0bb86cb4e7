#pragma once
// `Projectile`: every flying damage object of the game, on both sides. Its kind
// `TypeOfBullet` (set on the template) decides whom it hurts, how much and what the ground
// does to it; whoever creates it pushes its rigid body. It lives at most 1.5 s.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectId.h"
#include "game/weapons/ShotKind.h"
#include "game/weapons/WeaponDef.h"

namespace game {

// Puts a projectile template's root on the "Projectile" layer, before its collider is made:
// projectiles only read enemies, bosses, the ground and the fighter, so shots meeting each other
// or coins are contacts the layer drops.
void UseProjectileLayer(ink::GameObject& root);

class Projectile : public ink::Behaviour {
 public:
  static constexpr float kLife = 1.5f;  // s

  int damageBullet = 0;  // damage of kind 0; set on the template
  int dameArrow = 0;     // damage of kind 7, from the map region (0 outside 1..6)
  int TypeOfBullet = 0;  // kind 0..17 (ShotKind.h); set on the template
  float distance = 0;    // scratch: distance to the enemy tested in KillEnemy

  // Views of the weapon rows (WeaponDef.h): the share added per fighter level 1..90, the bonus
  // in percent by the level of upgrade 0, and the shot tables by their weapon's upgrade 0..5.
  static constexpr const std::array<int, 90>& damageNormal = kLevelDamage;
  static constexpr const std::array<int, 6>& tangdamePlayer = kUpgradeBonusPercent;
  static constexpr const std::array<int, 6>& dameCross = shotTableOf(kCrossbow);
  static constexpr const std::array<int, 6>& dameBulletKatana = shotTableOf(kSword);
  static constexpr const std::array<int, 6>& dameBulletCloud = shotTableOf(kCloudSword);
  static constexpr const std::array<int, 6>& dameBulletPike = shotTableOf(kPike);
  static constexpr const std::array<int, 6>& dameBulletZed = shotTableOf(kZed);
  static const std::array<int, 6> arrowNormal;  // kind 7 by map region 1..6
  static const std::array<int, 6> arrowHard;

  int dameMaxCross = 0, dameCrossFire = 0, dameKatana = 0, dameMaxKatana = 0, dameCloud = 0, dameMaxCloud = 0,
      damePike = 0, dameMaxPike = 0, dameZed = 0, dameMaxZed = 0;
  int dameBullet1Boss = 0, dameBullet2Boss = 0;  // kinds 8 and 9
  std::string EffButllet4Cross;                  // impact effect of kinds 10 and 11 (template)

  // Hits every listed enemy within 2 units (kinds 10 and 11 on the ground).
  void KillEnemy();
  // Weapon damage before (base) and after the upgrade-0 bonus, for a table and weapon index.
  static int baseDamage(const std::array<int, 6>& table, int weapon);
  static int withBonus(int base);

  void Start() override;
  void OnTriggerEnter2D(ink::GameObject& other) override;
  const char* typeName() const override { return "Projectile"; }

 private:
  void strike(ink::GameObject& other, bool boss);
  void hitGround();
  void hitPlayer(ink::GameObject& other);
  void vanish();
  bool firstTouchThisStep(const ink::GameObject& other);
  bool spent_ = false;  // destroyed on a hit: the other fixtures it touches this step are spared
  // Objects touched in the current step: a body with two colliders is hit once.
  std::vector<ink::ObjectId> touched_;
  uint64_t touchedStep_ = 0;
};

}  // namespace game
