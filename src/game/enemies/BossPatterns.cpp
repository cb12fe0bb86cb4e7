// EnemyController: the bosses' routines of bosses 1, 2, 5 and 6 and what every boss shares (the
// strike, the fling, spawning). Boss 3 is in AllBoss3.cpp, boss 4 in AllBoss4.cpp; which runs
// when is the family's `BossPattern` (BossPattern.cpp).
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FighterTarget.h"

namespace game {

namespace {
constexpr float kBoss1Reach = 1.5f;              // units: boss 1 starts its blow
constexpr float kBoss2Reach = 2.3f;              // units: boss 2 starts its blows
constexpr float kBoss56Reach = 3.0f;             // units: bosses 5 and 6 stop and fight
constexpr float kBoss56Rest = 2.5f;              // s between the attacks of bosses 5 and 6
constexpr float kBoss5Blow = 3.0f;               // units: reach of boss 5's blows
constexpr float kBoss6Blow = 3.5f;               // units: reach of boss 6's blows
constexpr ink::Vec2 kUpperCutFling{4.5f, 3.6f};  // units / s, x away from the boss
constexpr float kFlingTime = 1.0f;               // s the flung fighter cannot act
}  // namespace

void EnemyController::walkAlongX(float unitsPerSecond) {
  ink::GameObject* t = _target.get();
  if (!t) return;
  ink::Vec3 p = gameObject().position();
  p.x += (p.x < t->position().x ? 1.0f : -1.0f) * unitsPerSecond * world().time().deltaTime;
  gameObject().setPosition(p);
}

void EnemyController::AllBoss12() {
  if (!isattack && !isdeath && !isAttacking) {
    walkAlongX(speed);
    FlipBoss();
    SetAnim(anim(0), true);
  }
  if (typeOfEnemy == kBoss1) {
    if (distance < kBoss1Reach && _target && !isdeath) {
      // A finished blow is started again while the fighter stays in reach; a held last frame would
      // leave the boss standing beside the fighter.
      if (!isAttacking && skeletonAnimationHead) skeletonAnimationHead->setAnimation(anim(1), false);
      isattack = true;
      isAttacking = true;
      FlipBoss();
    }
    if (distance > kBoss1Reach) isattack = false;
    return;
  }
  if (distance < kBoss2Reach && _target && !isdeath && skeletonAnimationHead) {
    isattack = true;
    isAttacking = true;
    FlipBoss();
    // Every completed blow adds one to attackofBoss3: the two blows alternate.
    if (currentAnimation() != "attack" && attackofBoss3 % 2 == 0) skeletonAnimationHead->setAnimation("attack", false);
    if (currentAnimation() != "attack2" && attackofBoss3 % 2 == 1)
      skeletonAnimationHead->setAnimation("attack2", false);
  }
  if (distance > kBoss2Reach) isattack = false;
}

void EnemyController::AllBoss56() {
  const bool boss5 = typeOfEnemy == kBoss5;
  if (!isattack && !isdeath && !isAttacking) {
    walkAlongX(speed);
    // Boss 5 is drawn facing right, boss 6 facing left.
    if (skeletonAnimationHead)
      skeletonAnimationHead->setFlipX(typeDef().artFacesLeft ? leftOfTarget() : !leftOfTarget());
    SetAnim("run", true);
  }
  if (!_target || isdeath || !skeletonAnimationHead) return;
  if (distance < kBoss56Reach && currentTime > kBoss56Rest) {
    isattack = true;
    isAttacking = true;
    const int c = boss5 ? attackofBoss5 : attackofBoss6;
    if (currentAnimation() != anim(1) && c % 2 == 0) skeletonAnimationHead->setAnimation(anim(1), false);
    if (currentAnimation() != "attack 2" && c % 2 == 1) skeletonAnimationHead->setAnimation("attack 2", false);
  }
  // At exactly the rest's length the boss neither strikes nor rests in that frame.
  if (distance < kBoss56Reach && currentTime < kBoss56Rest) {
    isattack = true;
    SetAnim("dung im", true);
  }
  if (distance > kBoss56Reach) isattack = false;
}

void EnemyController::bossStrike(bool rangeTest, float range) {
  if (rangeTest && !(distance < range)) return;
  if (FighterTarget* pc = targetController()) pc->Hit_Enemy(damageEnemy);
}

void EnemyController::fling(ink::Vec2 velocity) {
  ink::GameObject* t = _target.get();
  FighterTarget* pc = targetController();
  if (!t || !pc) return;
  if (auto* rb = t->GetComponent<ink::Rigidbody2D>()) rb->setVelocity(velocity);
  pc->setFlung(true);
  pc->StartCoroutine(isBanraFalse(ink::ObjectRef(t)));
}

ink::Routine EnemyController::isBanraFalse(ink::ObjectRef fighter) {
  co_await ink::WaitForSeconds(kFlingTime);
  if (ink::GameObject* f = fighter.get())
    if (auto* pc = f->GetComponent<FighterTarget>()) pc->setFlung(false);
}

ink::GameObject* EnemyController::spawn(const std::string& name, ink::Vec3 at) {
  return ink::tryInstantiate(world(), name, at);
}

ink::Vec3 EnemyController::skeletonPoint(const char* point) const {
  const ink::Vec3 own = gameObject().position();
  auto p = skeletonAnimationHead ? skeletonAnimationHead->pointWorldPosition(point) : std::nullopt;
  return p ? ink::Vec3{p->x, p->y, own.z} : own + ink::Vec3{0, 1.5f, 0};
}

void EnemyController::boss56Event(const std::string& animation, const std::string& name) {
  if (name != "attack") return;
  const float reach = typeOfEnemy == kBoss5 ? kBoss5Blow : kBoss6Blow;
  if (animation == "attack 2") {
    if (distance < reach) {
      bossStrike(false, 0);
      fling({leftOfTarget() ? kUpperCutFling.x : -kUpperCutFling.x, kUpperCutFling.y});
    }
  } else if (animation == anim(1)) {
    bossStrike(true, reach);
  }
}

void EnemyController::boss56Completed(const std::string& animation) {
  if (animation != anim(1) && animation != "attack 2") return;
  currentTime = 0;
  ++(typeOfEnemy == kBoss5 ? attackofBoss5 : attackofBoss6);
}

}  // namespace game
