// EnemyController: taking a hit, death (ragdolls, the death event, drops), blood, flinch,
// knock-down and the fade-out.
#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/enemies/BossPattern.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/ViewShake.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"
#include "game/ui/DamageNumbers.h"

namespace game {

namespace {
constexpr float kBloodLife = 0.8f;  // s
constexpr float kFadeStep = 0.05f;  // alpha per fade step
constexpr float kFadeEvery = 0.1f;  // s between fade steps

// A corpse's neck, hands and feet (shorter than 0.2 units) and its weapons (a 20-degree joint)
// ride on the bone above: a figure of 11 bodies and 10 joints instead of 18 and 17, which moves
// the same to the eye. Once it barely stirs (a few pixels a second) it lies still.
ink::anim::RagdollDef corpse(ink::anim::RagdollDef d) {
  d.weldShorterThan = 0.2f;  // units
  d.weldRangeUpTo = 20.0f;   // degrees
  d.restSpeed = 0.1f;        // units/s
  d.restTurn = 10.0f;        // degrees/s
  d.restTime = 0.25f;        // s
  return d;
}
const ink::anim::RagdollDef kBody = corpse({});

// A blasted figure is light: the blast's pushes of a few hundred newtons on each limb throw
// it a unit or so up and apart.
const ink::anim::RagdollDef kBlastBody = [] {
  ink::anim::RagdollDef d = corpse({});
  d.totalMass = 15.0f;  // kg
  return d;
}();

ink::GameObject* make(ink::World& w, const std::string& name, ink::Vec3 at, float rotation = 0.0f) {
  return ink::tryInstantiate(w, name, at, rotation);
}

// A body partly hidden under the floor (boss 4 sunk) shows its hits, and drops its coins, where
// it is seen rather than inside the ground.
ink::Vec3 seen(const ink::GameObject& body, ink::Vec3 at) {
  if (auto clip = ink::renderClipOf(body)) at.y = std::max(at.y, clip->y + 0.3f);
  return at;
}

void sound(void (AudioController::*play)()) {
  if (AudioController::Instance) (AudioController::Instance->*play)();
}
}  // namespace

void EnemyController::Hit_Player(int damage, bool a, int wayDeath) {
  damage *= GameManager::hesotangdame;
  if (const BossPattern* boss = pattern(); boss && !boss->canBeHurt(*this)) damage = 0;
  const bool wasDead = isdeath;
  HealthMaxEnemy -= static_cast<float>(damage);
  StartCoroutine(changeAnimation());
  if (ClipHealthEnemy && localHealthEnemy > 0) ClipHealthEnemy->addX(static_cast<float>(damage) / localHealthEnemy);

  if (HealthMaxEnemy <= 0 && !isdeath) die(wayDeath);
  if (!wasDead) showHitFeedback(damage, isdeath);
  if (_target && !isdeath) showBlood();
  if (isBoss()) return;
  sound(&AudioController::SoundBlood);

  if (a) {
    ishurt = true;
    isNotSkill = false;
    if (isNga || isdeath) return;
    if (auto* rb = gameObject().GetComponent<ink::Rigidbody2D>())
      rb->AddForce({0, static_cast<float>(world().random().range(100, 139))});
    countNga = 0;
    isNga = true;
    if (skeletonAnimationHead) skeletonAnimationHead->setAnimation(anim(2), false);
    isComplete = false;
  } else {
    // No death test here: a killing flinch still starts "hit" over the ragdoll.
    ishurt = false;
    isNotSkill = true;
    if (skeletonAnimationHead) skeletonAnimationHead->setAnimation(anim(1), false);
    isComplete = false;
  }
}

void EnemyController::die(int wayDeath) {
  ishurt = false;
  isdeath = true;
  // The emptied bar goes with the body.
  if (ink::GameObject* fill = ClipHealthEnemy.object())
    if (ink::GameObject* bar = fill->parent()) bar->SetActive(false);
  if (!isBoss()) {
    if (auto* col = gameObject().GetComponent<ink::Collider2D>()) col->setEnabled(false);
    ragdollDeath(wayDeath);
    sound(&AudioController::SoundEnemyDeath);
  } else {
    pattern()->onDeath(*this);
    if (dropsCoins) StartCoroutine(InstanceGoldBoss());
    GameManager::isBossDeath = true;
  }
  shakeView(world(), isBoss() ? 0.8f : 0.25f);
  EnemyKilled.raise(*this);
  dropRoll();
}

void EnemyController::ragdollDeath(int wayDeath) {
  auto* rb = gameObject().GetComponent<ink::Rigidbody2D>();
  auto* sk = skeletonAnimationHead;
  if (!_target) {
    if (rb) rb->setKinematic(true);
    if (sk) sk->applyRagdoll(kBody);
    Invoke("changeColor", 0.5f, [this] { changeColor(); });
    return;
  }
  if (rb) rb->remove();
  const bool left = leftOfTarget();
  if (wayDeath <= 1) {
    if (sk && sk->applyRagdoll(kBody)) {
      const int f = wayDeath == 0 ? world().random().range(10000, 13999) : world().random().range(8000, 8999);
      const float s = left ? -0.7f : 0.7f;  // away from the fighter
      sk->ragdoll()->applyForceToRoot({f * s, f * 1.5f});
    }
    if (sk) sk->setAnimation(anim(2), true);
  } else {
    ink::anim::BlastDef blast;
    blast.awayToLeft = left;  // the fighter stands to the right
    blast.seed = world().random().nextU32();
    if (sk) sk->setAnimation(anim(2), true);
    if (sk) sk->applyBlastRagdoll(kBlastBody, blast);
  }
  Invoke("changeColor", 1.3f, [this] { changeColor(); });
}

void EnemyController::dropRoll() { applyDropRoll(world().random().range(0, 99)); }

void EnemyController::applyDropRoll(int r) {
  const ink::Vec3 at = feet();
  if (r <= dropcoin) {
    if (dropsCoins) StartCoroutine(InstanceGold());
  } else if (r >= 91 && r <= 93)
    make(world(), Item[1], at);
  else if (r >= 94 && r <= 96)
    make(world(), Item[2], at);
}

ink::Routine EnemyController::InstanceGold() {
  const int n = world().random().range(1, 2);
  co_await spawnCoins(n, 0.2f);
}

ink::Routine EnemyController::InstanceGoldBoss() { co_await spawnCoins(typeDef().deathCoins, 0.05f); }

ink::Routine EnemyController::spawnCoins(int count, float gap) {
  for (int i = 0; i < count; ++i) {
    make(world(), Item[0], seen(gameObject(), feet() + ink::Vec3{0, 0.5f, 0}));
    co_await ink::WaitForSeconds(gap);
  }
}

ink::Routine EnemyController::changeAnimation() {
  co_await ink::WaitForSeconds(0.3f);
  ishurt = false;
}

void EnemyController::showBlood() {
  const std::string& name = leftOfTarget() ? blood1 : blood;
  if (ink::GameObject* b = make(world(), name, seen(gameObject(), feet() + ink::Vec3{0, 0.7f, 0})))
    world().destroy(b, kBloodLife);
}

void EnemyController::showHitFeedback(int damage, bool killing) {
  // Weight of a blow: a white flash on the figure, a spark and the damage number.
  if (skeletonAnimationHead && Preferences::hitFlash == 1)
    skeletonAnimationHead->flash(ink::Color::white(), killing ? 0.2f : 0.12f);
  const ink::Vec3 at = feet();
  // The win sweep's blast speaks for itself: no numbers over the falling bodies.
  if (damage <= 0 || GameManager::isWin) return;
  make(world(), "fx/HitSpark", seen(gameObject(), at + ink::Vec3{0, 1.0f, 0}));
  const ink::Vec3 number = at + ink::Vec3{world().random().range(-0.3f, 0.3f), 2.6f, 0};
  if (Preferences::damageNumbers != 1) return;  // after the draw, so turning numbers off leaves the game's dice alone
  ui::ShowDamageNumber(world(), gameObject(), seen(gameObject(), number), damage);
}

void EnemyController::changeColor() {
  if (!skeletonAnimationHead) return;
  const float a = skeletonAnimationHead->alpha() - kFadeStep;
  skeletonAnimationHead->setAlpha(a);
  if (a < 0) {
    std::erase(GameManager::AllEnemy, ink::ObjectRef(gameObject()));
    world().destroy(&gameObject());
    return;
  }
  Invoke("changeColor", kFadeEvery, [this] { changeColor(); });
}

}  // namespace game
