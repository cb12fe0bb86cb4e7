// EnemyController: the per-frame rules, target search, facing, walking, the two attack groups,
// animation events and completion.
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/BossPattern.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FighterTarget.h"
#include "game/state/GameManager.h"

namespace game {

// The order of the steps matters. Death is settled first, so a dead enemy neither seeks nor
// strikes. The distance is then refreshed, because the group code compares it with distanceAttack.
// A boss with a pattern returns before the two common groups.
void EnemyController::Update() {
  currentTime += world().time().deltaTime;
  // The stage is won: whoever is still standing goes down with the blast.
  if (GameManager::isWin && !isdeath) Hit_Player(10000000, true, 2);
  if (isdeath) {
    if (isBoss() && skeletonAnimationHead) skeletonAnimationHead->setAnimationName(anim(2));
    // This branch runs on every frame until the object is destroyed, so the flag limits the search
    // through the shared list to one time.
    if (!removedFromList_) {
      std::erase(GameManager::AllEnemy, ink::ObjectRef(gameObject()));
      removedFromList_ = true;
    }
    return;
  }
  if (!_target) {
    if (!passive) FindPlayer();
  } else {
    distance = std::fabs(gameObject().position().x - _target->position().x);
  }
  // FindPlayer may have found nobody in range, and neither the patterns nor the groups run without
  // a target.
  if (!_target) return;

  if (const BossPattern* boss = pattern()) {
    boss->update(*this);
    return;
  }
  if (isComboGroup())
    comboGroup();
  else
    singleGroup();
  // Both groups walk only while isattack is false, so clearing it here lets the chase resume once
  // the fighter has moved out of range.
  if (distance > distanceAttack && _target) isattack = false;
}

// Rebuilds the list and takes the last tagged object within kFindRange, which need not be the
// nearest. With nobody in range _target stays as it was. Update calls this only while there is no
// target, so a chosen one is kept.
void EnemyController::FindPlayer() {
  player.clear();
  const float x = gameObject().position().x;
  for (ink::GameObject* p : world().findAllWithTag("Player")) {
    player.emplace_back(p);
    distance = std::fabs(x - p->position().x);
    if (distance < kFindRange) _target = p;
  }
}

// False also when there is no target or both stand at the same x, so callers that need a target
// test for it themselves.
bool EnemyController::leftOfTarget() const {
  ink::GameObject* t = _target.get();
  return t && gameObject().position().x < t->position().x;
}

void EnemyController::FlipEnemy() {
  // The art faces right: mirror it unless the fighter is to the right.
  if (skeletonAnimationHead && _target) skeletonAnimationHead->setFlipX(!leftOfTarget());
}

// The opposite mirroring of FlipEnemy, for art drawn facing left: it is flipped when the target is
// to the right.
void EnemyController::FlipBoss() {
  if (skeletonAnimationHead && _target) skeletonAnimationHead->setFlipX(leftOfTarget());
}

void EnemyController::faceTarget() {
  if (isBoss() && typeDef().artFacesLeft)
    FlipBoss();
  else
    FlipEnemy();
}

std::string EnemyController::currentAnimation() const {
  return skeletonAnimationHead ? skeletonAnimationHead->animationName() : std::string();
}

// Moves along x only, by speed times the frame time, so the pace does not depend on the frame
// rate: speed 2 over 0.02 s gives 0.04 units. At equal x the step goes left.
void EnemyController::walk() {
  ink::GameObject* t = _target.get();
  if (!t) return;
  ink::Vec3 p = gameObject().position();
  const float dir = p.x < t->position().x ? 1.0f : -1.0f;
  p.x += dir * speed * world().time().deltaTime;
  gameObject().setPosition(p);
  faceTarget();
  SetAnim(anim(0), true);
}

// Two blows in a row. With countAttack 0 and chuyen false anim(3) starts and chuyen becomes true;
// the "chuyen" event raises countAttack to 1, which lets anim(4) start; AnimationComplete puts
// both back for the next round.
void EnemyController::comboGroup() {
  if (!isattack && !ishurt && !isNotSkill && isComplete && !isAttacking) walk();
  if (distance < distanceAttack && _target && !ishurt && !isNotSkill && isComplete) {
    isattack = true;
    // Held until AnimationComplete, so a fighter who steps out of range in mid-blow does not set
    // the enemy walking and cut the animation short.
    isAttacking = true;
    FlipEnemy();
    const std::string& current = skeletonAnimationHead ? skeletonAnimationHead->animationName() : anim(0);
    if (current != anim(3) && countAttack == 0 && !chuyen) {
      skeletonAnimationHead->setAnimation(anim(3), false);
      chuyen = true;
    } else if (current != anim(4) && countAttack == 1 && chuyen) {
      // Neither countAttack nor chuyen changes here, so the name test above is what keeps the
      // second blow from restarting on every frame.
      skeletonAnimationHead->setAnimation(anim(4), false);
    }
  }
}

// Loops anim(3) for as long as the fighter is in range. Unlike comboGroup it does not set
// isAttacking, so walking can resume as soon as Update clears isattack.
void EnemyController::singleGroup() {
  if (!isattack && !ishurt && !isNotSkill && isComplete) walk();
  if (distance < distanceAttack && _target && !ishurt && !isNotSkill) {
    isattack = true;
    FlipEnemy();
    SetAnim(anim(3), true);
  }
}

FighterTarget* EnemyController::targetController() const {
  ink::GameObject* t = _target.get();
  return t ? t->GetComponent<FighterTarget>() : nullptr;
}

void EnemyController::ActiveSkill(const ink::anim::Animation& a, const ink::anim::EventKey& e) {
  if (isdeath) return;
  // Counted before the boss branch, so a pattern's onEvent already sees the new count.
  if (e.name == "chuyen") ++countAttack;
  if (const BossPattern* boss = pattern()) {
    boss->onEvent(*this, a.name, e.name);
    return;
  }
  if (e.name != "attack") return;
  if (isArcher()) {
    releaseArrow();
    return;
  }
  // Range is tested again when the blow lands, with the distance from the latest update, so a
  // fighter who has backed away since the swing began is spared.
  if (distance < distanceAttack)
    if (FighterTarget* pc = targetController()) pc->Hit_Enemy(damageEnemy);
}

void EnemyController::releaseArrow() {
  ink::GameObject* t = _target.get();
  if (!t || Bow.empty() || !skeletonAnimationHead) return;
  auto point = skeletonAnimationHead->pointWorldPosition("attack");
  const ink::Vec3 own = gameObject().position();
  // The arrow leaves from the skeleton's "attack" point at the enemy's own depth, or from 1.2
  // units above the enemy's position if there is no such point.
  const ink::Vec3 at = point ? ink::Vec3{point->x, point->y, own.z} : own + ink::Vec3{0, 1.2f, 0};
  auto* templates = world().service<ink::Templates>();
  ink::GameObject* arrow = templates ? templates->instantiate(Bow, at, 0.0f) : nullptr;
  if (!arrow) return;
  // The side is judged from the enemy's position, not the arrow's, so the mirroring and the sign
  // of the push agree.
  const bool right = own.x < t->position().x;
  if (!right) arrow->setLocalScale({-1, 1});
  if (auto* rb = arrow->GetComponent<ink::Rigidbody2D>()) rb->AddForce({right ? 400.0f : -400.0f, 0});
}

void EnemyController::AnimationComplete(const ink::anim::Animation& a) {
  // anim(0) loops while walking, so its ends must not reset the attack state; while isNga is set
  // no other end does either.
  if (a.name != anim(0) && !isNga) {
    isAttacking = false;
    isComplete = true;
    ishurt = false;
    chuyen = false;
    isNotSkill = false;
    countAttack = 0;
    // All flags are reset before the boss's onComplete runs, so whatever the pattern sets there is
    // kept.
    ++attackofBoss3;
    // Bosses 5 and 6 restart their rest only when an attack ends (BossPatterns.cpp), not
    // on each loop of their idle.
    if (const BossPattern* boss = pattern()) boss->onComplete(*this, a.name);
  }
  // Outside the test above, so the body is removed even while isNga is set.
  if (a.name == "die") world().destroy(&gameObject());
}

}  // namespace game
