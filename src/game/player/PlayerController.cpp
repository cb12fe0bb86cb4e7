// The fighter's set-up, its frame and the reports of its animator.
#include "game/player/PlayerController.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/ComboChain.h"
#include "game/player/FighterStage.h"
#include "game/player/Special.h"
#include "game/player/WeaponSpawns.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// The edges gate the walk command alone: a slide sets its velocity without looking at them.
constexpr float kRightEdge = 18.5f;  // walking right is applied only left of this x
constexpr float kLeftEdge = -5.0f;   // walking left only right of this x
constexpr float kSlideSpeed = 7.5f;  // units / s, given once at the start of a slide
}  // namespace

// Looked up on each call and may be null, which is why setVelocityX and addForce test it first.
ink::Rigidbody2D* PlayerController::body() const { return gameObject().GetComponent<ink::Rigidbody2D>(); }

// The controls set the horizontal speed only: gravity keeps pulling a fighter that is in the
// air (it starts above the ground; bosses fling it), so it never hangs where a press found it.
void PlayerController::setVelocityX(float vx) {
  if (auto* rb = body()) rb->setVelocity({vx, rb->velocity().y});
}

void PlayerController::addForce(ink::Vec2 f) {
  if (auto* rb = body()) rb->AddForce(f);
}

// Asking for the animation that already plays does nothing, so Update can request "walk" or "idle"
// every frame without restarting the loop.
void PlayerController::play(const char* name, bool loop) {
  auto* anim = skeletonAnimationHead.get();
  if (!anim || anim->animationName() == name) return;
  anim->setAnimation(name, loop);
}

// Clearing isComplete closes the start conditions in Update, which all need it true, so the step
// starts once and its velocity is set once. onAnimationComplete opens them again.
void PlayerController::startOneShot(const char* name) {
  play(name, false);
  isComplete = false;
}

void PlayerController::Idle() {
  play("idle", true);
  setVelocityX(0);
  chuyen = false;
  if (weaponDef(idWp).walkTrail && EffDragCloud) EffDragCloud->SetActive(false);
}

// Needs idWp, which picks the template. The art becomes a child of the fighter, so its local
// position and scale are reset to sit exactly on it.
void PlayerController::loadWeaponArt() {
  auto* templates = world().service<ink::Templates>();
  ink::GameObject* art =
      templates ? templates->instantiate("Player/" + std::to_string(idWp), gameObject().position(), 0.0f, &gameObject())
                : nullptr;
  if (art) {
    art->setLocalPosition({0, 0, 0});
    art->setLocalScale({1, 1});
    if (auto* special = art->GetComponent<Special>()) {
      const WeaponDef& weapon = weaponDef(idWp);
      if (weapon.walkTrail) EffDragCloud = special->EffSpecial;
      if (weapon.muzzle == WeaponMuzzle::Zed) AttackZed = special->pointAtk;
      if (weapon.muzzle == WeaponMuzzle::Cross) attackOfCross = special->pointAtk;
    }
  }
  // Searched only after the art is attached, since the animator comes with it.
  skeletonAnimationHead = gameObject().GetComponentInChildren<ink::anim::SkeletonAnimation>(true);
  if (auto* anim = skeletonAnimationHead.get()) {
    // Both listeners capture this, so their ids are kept for OnDestroy to remove them.
    listenComplete_ =
        anim->animator().addCompleteListener([this](const ink::anim::Animation& a) { onAnimationComplete(a); });
    listenEvent_ = anim->animator().addEventListener(
        [this](const ink::anim::Animation& a, const ink::anim::EventKey& e) { onAnimationEvent(a, e); });
  }
}

// Example: a weapon health of 1000 at level 2 gives a base of 2000; at 15 percent the fairy adds
// 300, so the maximum is 2300 and a tick is worth 34.5. Current health is set to the maximum as
// well, so any call is also a full heal.
void PlayerController::computeHealth() {
  const float base = healthOfWeapon + static_cast<float>(GameManager::levelPlayer * 500);
  HealthPlayerNotTinker = base;
  HealthTinkerIncrease = base * phantramtinker / 100;
  const float max = base + HealthTinkerIncrease;
  HealthMaxPlayer = healthLocal = HealthMax = max;
  HealthTinkerBellperSecond = max * 1.5f / 100;
  if (auto* bar = bloodPlayer.get()) bar->setX(0);
}

void PlayerController::Start() {
  // Comes first because the art, reach, health and damage below all depend on the weapon index.
  idWp = weaponOverride >= 0 ? weaponOverride : GameManager::indexVukhi;
  if (EffStart) world().destroy(EffStart.get(), 2.0f);
  if (Tinker) Tinker->SetActive(true);
  TinkerBuff();
  // Must be set before computeHealth, or the fairy's share of the maximum would be zero.
  phantramtinker = 15;
  loadWeaponArt();
  distanceFollowStick = clampedWeaponDef(idWp).reach;
  healthOfWeapon = clampedWeaponDef(idWp).health;
  computeHealth();
  computeDamage();
  if (GameManager::Tutorial == 0 && GameManager::number_tutorial == 2) showHand(2, true);
  const int stage = GameManager::stage;
  // Upper bounds are inclusive: stage 30 gives 30, stage 31 gives 50, stage 51 and later 70.
  increaseCoin = stage <= 20 ? 20 : stage <= 30 ? 30 : stage <= 40 ? 50 : stage <= 50 ? 60 : 70;
  // Last, so the stage receives a fighter whose health and damage are already computed.
  if (auto* stageController = target.get()) stageController->fighterReady(*this);
}

void PlayerController::Update() {
  // Runs ahead of the death check, so the bomb reference is kept up to date for a dead fighter
  // too.
  FindBoom();
  if (PlayerisDeath) return;
  tutorialTurnHint();
  const float x = gameObject().position().x;
  // A fling counts as busy, so that walking does not overwrite the velocity a boss gave the
  // fighter.
  const bool busy = skill1 || skill2 || isSlide || isBanra;
  if (go == 1) {
    if (x < kRightEdge && !busy) {
      gameObject().setLocalScale({1, 1});
      if (!attack) {
        setVelocityX(speed);
        isright = true;
        play("walk", true);
      }
    }
  } else if (go == 0) {
    if (x > kLeftEdge && !busy) {
      gameObject().setLocalScale({-1, 1});
      if (!attack) {
        setVelocityX(-speed);
        isright = false;
        play("walk", true);
      }
    }
  } else if (!attack && !busy && isComplete) {
    Idle();
  }

  if (attack && !busy) {
    // Null means no step is due this frame, and the current animation goes on.
    if (const char* step = nextComboStep(a, chuyen, isComplete)) {
      play(step, false);
      // isAtk4 makes OnclickAttack refuse presses until the animation completes.
      if (std::string_view(step) == kLastComboStep && weaponDef(idWp).lastStepLocks) isAtk4 = true;
    }
  }

  if (isSlide && !skill1 && !skill2 && isComplete && !isBanra) {
    startOneShot("slide");
    setVelocityX(isright ? kSlideSpeed : -kSlideSpeed);
  }
  // A skill pressed during a fling keeps its flag and starts here once isBanra is cleared.
  if (skill1 && !skill2 && !isSlide && isComplete && !isBanra) {
    startOneShot("skill1");
    setVelocityX(0);
  }
  if (skill2 && !skill1 && !isSlide && isComplete && !isBanra) {
    startOneShot("skill2");
    setVelocityX(0);
  }
  if (auto* anim = skeletonAnimationHead.get())
    if (anim->trailEnabled() != isGhost) anim->setTrailEnabled(isGhost);
}

void PlayerController::onAnimationComplete(const ink::anim::Animation& anim) {
  // The looping animations must not reset the flags, or a press still waiting to start would be
  // lost.
  if (anim.name == "idle" || anim.name == "walk") return;
  isSlide = isGhost = attack = skill1 = skill2 = chuyen = checkSound = isAtk4 = false;
  isComplete = true;
  a = 0;
  atkSkAxe = 0;
  // After "die" completes, the body must keep its last pose instead of standing up. isBanra is not
  // reset above, because the bosses own it.
  if (!PlayerisDeath) Idle();
}

void PlayerController::onAnimationEvent(const ink::anim::Animation& anim, const ink::anim::EventKey& e) {
  if (e.name == "attack") {
    runAttackEvent(anim.name);
  } else if (e.name == "attack1") {
    attack1Blow();
  } else if (e.name == "chuyen") {
    // Moves the combo on: a selects the next step, chuyen lets a press chain into it, and clearing
    // checkSound lets that step's swing be heard.
    a += 1;
    chuyen = true;
    checkSound = false;
  } else if (e.name == "attack 1") {
    // The name in the weapon's row must exist in the spawn table, because the result is
    // dereferenced directly.
    if (const char* shot = weaponDef(idWp).attack1EventShot) spawnShot(*this, *findSpawn(shot));
  }
}

void PlayerController::OnDestroy() {
  if (auto* anim = skeletonAnimationHead.get()) {
    anim->animator().removeListener(listenEvent_);
    anim->animator().removeListener(listenComplete_);
  }
}

}  // namespace game
