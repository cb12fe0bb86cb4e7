#include "game/enemies/Projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"

namespace game {

const std::array<int, 90> Projectile::damageNormal = {
    25,    50,    75,    100,   125,   150,   175,   200,   225,   250,   275,   300,   325,   350,   375,
    400,   425,   450,   475,   600,   630,   680,   710,   770,   850,   930,   960,   990,   1020,  1050,
    1100,  1150,  1200,  1300,  1400,  1500,  1600,  1700,  1800,  1900,  2000,  2100,  2200,  2300,  2400,
    2500,  2600,  2700,  2800,  2900,  3000,  3400,  3500,  3600,  3700,  3800,  4000,  4200,  4400,  4700,
    5000,  5500,  6000,  6500,  7000,  7500,  8000,  8500,  9000,  9500,  10500, 11000, 11300, 11500, 11800,
    12200, 12600, 13100, 13600, 14100, 14600, 15200, 15800, 16200, 16800, 16400, 17000, 17800, 18600, 20000};
const std::array<int, 6> Projectile::dameCross = {16000, 20000, 25000, 32000, 40000, 50000};
const std::array<int, 6> Projectile::dameBulletKatana = {4000, 5000, 6500, 8000, 10000, 12000};
const std::array<int, 6> Projectile::dameBulletCloud = {7500, 9000, 12500, 14000, 17000, 20000};
const std::array<int, 6> Projectile::dameBulletPike = {24000, 32000, 42000, 52000, 62000, 75000};
const std::array<int, 6> Projectile::dameBulletZed = {45000, 60000, 75000, 95000, 115000, 140000};
const std::array<int, 6> Projectile::tangdamePlayer = {0, 10, 25, 45, 70, 100};
const std::array<int, 6> Projectile::arrowNormal = {100, 200, 400, 800, 1000, 2000};
const std::array<int, 6> Projectile::arrowHard = {800, 1200, 1600, 2500, 3500, 5000};

namespace {
constexpr float kBlastRadius = 2.0f;  // units, kinds 10 and 11
constexpr float kEffectLife = 0.8f;   // s

int level(int weapon) {
  const auto& L = GameManager::levelUpgrade;
  return weapon >= 0 && weapon < static_cast<int>(L.size()) ? std::clamp(L[weapon], 0, 5) : 0;
}
}  // namespace

int Projectile::baseDamage(const std::array<int, 6>& table, int weapon) {
  const int p = std::clamp(GameManager::levelPlayer, 1, 90);
  return table[level(weapon)] + damageNormal[p - 1];
}

int Projectile::withBonus(int base) { return base + base * tangdamePlayer[level(0)] / 100; }

void Projectile::Start() {
  world().destroy(&gameObject(), kLife);
  const int map = GameManager::map;
  if (map >= 1 && map <= 6) dameArrow = (GameManager::isHard ? arrowHard : arrowNormal)[map - 1];
  dameBullet1Boss = GameManager::isHard ? 60000 : 30000;
  dameBullet2Boss = GameManager::isHard ? 100000 : 50000;
  switch (TypeOfBullet) {
    case 1:
      dameKatana = baseDamage(dameBulletKatana, 4);
      dameMaxKatana = withBonus(dameKatana);
      break;
    case 2:
    case 3:
      dameCloud = baseDamage(dameBulletCloud, 5);
      dameMaxCloud = withBonus(dameCloud);
      break;
    case 4:
    case 5:
    case 6:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
      dameCrossFire = baseDamage(dameCross, 6);
      dameMaxCross = withBonus(dameCrossFire);
      break;
    case 15:
      damePike = baseDamage(dameBulletPike, 7);
      dameMaxPike = withBonus(damePike);
      break;
    case 16:
    case 17:
      dameZed = baseDamage(dameBulletZed, 9);
      dameMaxZed = withBonus(dameZed);
      break;
    default:
      break;
  }
}

void Projectile::vanish() {
  spent_ = true;
  world().destroy(&gameObject());
}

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
    hitEnemy(other);
  else if (other.compareTag("Boss"))
    hitBoss(other);
  else if (other.compareTag("Platform"))
    hitGround();
  else if (other.compareTag("Player"))
    hitPlayer(other);
}

void Projectile::hitEnemy(ink::GameObject& other) {
  auto* e = other.GetComponent<EnemyController>();
  if (!e) return;
  switch (TypeOfBullet) {
    case 0:
      e->Hit_Player(withBonus(damageBullet), true, 2);
      break;
    case 1:
      e->Hit_Player(2 * dameMaxKatana, true, 2);
      break;
    case 2:
      e->Hit_Player(dameMaxCloud, true, 2);
      break;
    case 3:
      e->Hit_Player(dameMaxCloud * 3 / 2, true, 2);
      break;
    case 4:
      e->Hit_Player(dameMaxCross, false, 1);
      vanish();
      break;
    case 5:
      e->Hit_Player(2 * dameMaxCross, true, 2);
      break;
    case 6:
      e->Hit_Player(dameMaxCross, true, 0);
      break;
    case 15:
      e->Hit_Player(dameMaxPike, true, 2);
      break;
    case 16:
      e->Hit_Player(dameMaxZed, true, 0);
      break;
    case 17:
      e->Hit_Player(2 * dameMaxZed, true, 2);
      break;
    default:
      break;
  }
}

void Projectile::hitBoss(ink::GameObject& other) {
  auto* e = other.GetComponent<EnemyController>();
  if (!e) return;
  switch (TypeOfBullet) {
    case 4:
      e->Hit_Player(dameMaxCross, false, 0);
      vanish();
      break;
    case 5:
      e->Hit_Player(2 * dameMaxCross, true, 0);
      break;
    case 6:
      e->Hit_Player(dameMaxCross, true, 0);
      break;
    case 15:
      e->Hit_Player(dameMaxPike, true, 0);
      break;
    case 16:
      e->Hit_Player(dameMaxZed, true, 0);
      break;
    case 17:
      e->Hit_Player(2 * dameMaxZed, true, 0);
      break;
    default:
      break;  // kinds 0..3 and the enemy side spare bosses
  }
}

void Projectile::hitGround() {
  if (TypeOfBullet == 1) {
    // A thrown blade sticks where it lands.
    if (auto* rb = gameObject().GetComponent<ink::Rigidbody2D>()) {
      rb->setGravityScale(0);
      rb->setVelocity({0, 0});
    }
    if (auto* col = gameObject().GetComponent<ink::Collider2D>()) col->setEnabled(false);
    if (auto* sr = gameObject().GetComponent<ink::SpriteRenderer>()) sr->setSprite("muyeshengfeng01");
  } else if (TypeOfBullet == 10 || TypeOfBullet == 11) {
    auto* templates = world().service<ink::Templates>();
    if (templates && templates->has(EffButllet4Cross))
      if (ink::GameObject* fx = templates->instantiate(EffButllet4Cross, gameObject().position()))
        world().destroy(fx, kEffectLife);
    KillEnemy();
    vanish();
  }
}

void Projectile::hitPlayer(ink::GameObject& other) {
  auto* pc = other.GetComponent<PlayerController>();
  if (!pc) return;
  if (TypeOfBullet == 9) {
    pc->Hit_Enemy(dameBullet2Boss);
  } else if (TypeOfBullet == 8 || TypeOfBullet == 7) {
    pc->Hit_Enemy(TypeOfBullet == 8 ? dameBullet1Boss : dameArrow);
    vanish();
  }
}

void Projectile::KillEnemy() {
  const ink::Vec3 at = gameObject().position();
  for (size_t i = 0; i < GameManager::AllEnemy.size(); ++i) {
    ink::GameObject* o = GameManager::AllEnemy[i].get();
    if (!o) continue;
    const ink::Vec3 d = o->position() - at;
    distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance < kBlastRadius)
      if (auto* e = o->GetComponent<EnemyController>()) e->Hit_Player(2 * dameMaxCross, true, 2);
  }
}

}  // namespace game
