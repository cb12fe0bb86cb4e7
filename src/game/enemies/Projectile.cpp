/*
 * Carries a shot's damage from its kind to whatever it touches. Start works out the damage numbers
 * once, from the map region, the difficulty and the weapon's upgrades. OnTriggerEnter2D then sorts
 * each contact by tag into strike, hitGround or hitPlayer, which read those numbers. Hits on
 * enemies are looked up in two tables, one for regular enemies and one for bosses, and a kind
 * without a row does nothing. TypeOfBullet must be set before Start, which picks the weapon by it.
 */
#include "game/enemies/Projectile.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FighterTarget.h"
#include "game/state/GameManager.h"

namespace game {

const std::array<int, 6> Projectile::arrowNormal = {100, 200, 400, 800, 1000, 2000};
const std::array<int, 6> Projectile::arrowHard = {800, 1200, 1600, 2500, 3500, 5000};

namespace {
constexpr float kBlastRadius = 2.0f;  // units, the crossbow's rain bursts
constexpr float kEffectLife = 0.8f;   // s

// Where a weapon's shot keeps its damage before and after the upgrade bonus.
struct ShotFields {
  WeaponId weapon;
  int Projectile::*base;
  int Projectile::*withBonus;
};
// Member pointers let one loop in Start fill the right pair of fields. Only the row of the shot's
// own weapon is written; the pairs of the other weapons keep their values.
constexpr ShotFields kShotFields[] = {
    {kSword, &Projectile::dameKatana, &Projectile::dameMaxKatana},
    {kCloudSword, &Projectile::dameCloud, &Projectile::dameMaxCloud},
    {kCrossbow, &Projectile::dameCrossFire, &Projectile::dameMaxCross},
    {kPike, &Projectile::damePike, &Projectile::dameMaxPike},
    {kZed, &Projectile::dameZed, &Projectile::dameMaxZed},
};
}  // namespace

void UseProjectileLayer(ink::GameObject& root) {
  auto* physics = root.world().service<ink::PhysicsWorld>();
  if (!physics) return;
  ink::PhysicsLayers& layers = physics->layers();
  const int shot = layers.define("Projectile");
  if (shot < 0) return;
  layers.setCollide(shot, shot, false);
  // The coin layer is only looked up, not defined, so without one there is no pair to switch off.
  if (const int coin = layers.index("Coin"); coin >= 0) layers.setCollide(shot, coin, false);
  root.setLayer(shot);
}

int Projectile::baseDamage(const std::array<int, 6>& table, int weapon) { return weaponDamage(table, weapon); }

int Projectile::withBonus(int base) { return withUpgradeBonus(base); }

void Projectile::Start() {
  // Set first, so that a shot that hits nothing still goes away.
  world().destroy(&gameObject(), kLife);
  const int map = GameManager::map;
  // Regions count from 1 and the tables from 0: region 3 gives 400 normally and 1600 in hard mode.
  // Outside 1..6 dameArrow is left alone.
  if (map >= 1 && map <= 6) dameArrow = (GameManager::isHard ? arrowHard : arrowNormal)[map - 1];
  dameBullet1Boss = GameManager::isHard ? 60000 : 30000;
  dameBullet2Boss = GameManager::isHard ? 100000 : 50000;
  const WeaponDef* weapon = weaponOfShotKind(TypeOfBullet);
  // Enemy shots belong to no weapon and are done here, with the arrow and boss damage already set.
  if (!weapon) return;
  for (const ShotFields& f : kShotFields)
    if (f.weapon == weapon->id) {
      // The base must be stored first, because the next line reads it back to add the bonus.
      this->*f.base = baseDamage(shotTableOf(weapon->id), weapon->id);
      this->*f.withBonus = withBonus(this->*f.base);
    }
}

void Projectile::vanish() {
  spent_ = true;
  world().destroy(&gameObject());
}

// Remembers what was touched within one frame. If a body's two colliders report in frame 120, the
// first call returns true and the second false; in frame 121 the list is cleared and the same body
// counts again.
bool Projectile::firstTouchThisStep(const ink::GameObject& other) {
  const uint64_t step = world().time().frameCount;
  if (step != touchedStep_) {
    touched_.clear();
    touchedStep_ = step;
  }
  if (std::find(touched_.begin(), touched_.end(), other.id()) != touched_.end()) return false;
  touched_.push_back(other.id());
  return true;
}

void Projectile::OnTriggerEnter2D(ink::GameObject& other) {
  if (spent_ || !firstTouchThisStep(other)) return;
  if (other.compareTag("Enemy"))
    strike(other, false);
  else if (other.compareTag("Boss"))
    strike(other, true);
  else if (other.compareTag("Platform"))
    hitGround();
  else if (other.compareTag("Player"))
    hitPlayer(other);
}

namespace {
// What a contact with an enemy does, by kind: damage, knock-down, how a kill flies, and whether
// the projectile vanishes on it.
struct Contact {
  int kind;
  int (*damage)(const Projectile&);
  bool knock;
  int wayDeath;
  bool vanishes;
};
// Damage is a function, not a number, because it depends on fields filled in Start. The cloud
// blade multiplies before it divides, so 101 gives 151; in whole numbers 3 / 2 alone would be 1.
// Kinds that do not vanish fly on and can hit further enemies.
constexpr Contact kRegularContacts[] = {
    {kClawWave, [](const Projectile& p) { return Projectile::withBonus(p.damageBullet); }, true, 2, false},
    {kFallingSword, [](const Projectile& p) { return 2 * p.dameMaxKatana; }, true, 2, false},
    {kCloudBurst, [](const Projectile& p) { return p.dameMaxCloud; }, true, 2, false},
    {kCloudBlade, [](const Projectile& p) { return p.dameMaxCloud * 3 / 2; }, true, 2, false},
    {kCrossBolt, [](const Projectile& p) { return p.dameMaxCross; }, false, 1, true},
    {kCrossPowerBolt, [](const Projectile& p) { return 2 * p.dameMaxCross; }, true, 2, false},
    {kCrossSlash, [](const Projectile& p) { return p.dameMaxCross; }, true, 0, false},
    {kPikeSpike, [](const Projectile& p) { return p.dameMaxPike; }, true, 2, false},
    {kZedBlade, [](const Projectile& p) { return p.dameMaxZed; }, true, 0, false},
    {kZedStar, [](const Projectile& p) { return 2 * p.dameMaxZed; }, true, 2, false},
};
// Bosses: kinds 0..3 and the enemy side spare them; they never fall, whatever the flag says.
constexpr Contact kBossContacts[] = {
    {kCrossBolt, [](const Projectile& p) { return p.dameMaxCross; }, false, 0, true},
    {kCrossPowerBolt, [](const Projectile& p) { return 2 * p.dameMaxCross; }, true, 0, false},
    {kCrossSlash, [](const Projectile& p) { return p.dameMaxCross; }, true, 0, false},
    {kPikeSpike, [](const Projectile& p) { return p.dameMaxPike; }, true, 0, false},
    {kZedBlade, [](const Projectile& p) { return p.dameMaxZed; }, true, 0, false},
    {kZedStar, [](const Projectile& p) { return 2 * p.dameMaxZed; }, true, 0, false},
};

// The result points into a constant table and stays valid; null means that this kind spares the
// target.
const Contact* contactFor(std::span<const Contact> table, int kind) {
  for (const Contact& c : table)
    if (c.kind == kind) return &c;
  return nullptr;
}
}  // namespace

// A kind without a row, or an object without an EnemyController, leaves the shot flying, even if
// that kind would vanish on a hit.
void Projectile::strike(ink::GameObject& other, bool boss) {
  auto* e = other.GetComponent<EnemyController>();
  const Contact* c = contactFor(boss ? std::span<const Contact>(kBossContacts) : kRegularContacts, TypeOfBullet);
  if (!e || !c) return;
  e->Hit_Player(c->damage(*this), c->knock, c->wayDeath);
  if (c->vanishes) vanish();
}

void Projectile::hitGround() {
  if (TypeOfBullet == kFallingSword) {
    // A thrown blade sticks where it lands.
    if (auto* rb = gameObject().GetComponent<ink::Rigidbody2D>()) {
      // Gravity goes as well as speed, or the blade would start to fall again.
      rb->setGravityScale(0);
      rb->setVelocity({0, 0});
    }
    // With its collider off the stuck blade hurts nobody; it stays in view until the lifetime set
    // in Start runs out.
    if (auto* col = gameObject().GetComponent<ink::Collider2D>()) col->setEnabled(false);
    if (auto* sr = gameObject().GetComponent<ink::SpriteRenderer>()) sr->setSprite("muyeshengfeng01");
  } else if (TypeOfBullet == kCrossRainRight || TypeOfBullet == kCrossRainLeft) {
    // The burst is an object of its own and outlives the shot, so it gets its own time of removal.
    if (ink::GameObject* fx = ink::tryInstantiate(world(), EffButllet4Cross, gameObject().position()))
      world().destroy(fx, kEffectLife);
    KillEnemy();
    vanish();
  }
}

// The heavy shot passes through the fighter, while bullets and arrows vanish on the hit. Other
// kinds do nothing to the fighter.
void Projectile::hitPlayer(ink::GameObject& other) {
  auto* pc = other.GetComponent<FighterTarget>();
  if (!pc) return;
  if (TypeOfBullet == kBossHeavyShot) {
    pc->Hit_Enemy(dameBullet2Boss);
  } else if (TypeOfBullet == kBossBullet || TypeOfBullet == kEnemyArrow) {
    pc->Hit_Enemy(TypeOfBullet == kBossBullet ? dameBullet1Boss : dameArrow);
    vanish();
  }
}

// Goes by index and reads the size again on each pass, so no iterator is held across Hit_Player.
// Depth is ignored: an enemy off by 1 in x and 1 in y is about 1.41 away and is hit, while one
// exactly 2 units away is not.
void Projectile::KillEnemy() {
  const ink::Vec3 at = gameObject().position();
  for (size_t i = 0; i < GameManager::AllEnemy.size(); ++i) {
    ink::GameObject* o = GameManager::AllEnemy[i].get();
    // The list holds references that can be empty, so those are passed over.
    if (!o) continue;
    const ink::Vec3 d = o->position() - at;
    distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance < kBlastRadius)
      if (auto* e = o->GetComponent<EnemyController>()) e->Hit_Player(2 * dameMaxCross, true, 2);
  }
}

}  // namespace game
