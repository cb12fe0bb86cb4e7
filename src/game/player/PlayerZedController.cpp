/*
 * Drives the shadow clone: the command methods only record flags, and Update turns them into a
 * facing and an animation. Blows and shots are not timed in Update. They come from "attack" events
 * inside the playing animation, which reach runAttackEvent through the listeners hooked up in
 * Start. A complete event then clears the requests and the combo count. BuildShadowClone prepares
 * the object and leaves it hidden; skill2Zed shows it and copies in the fighter's damage.
 */
#include "game/player/PlayerZedController.h"

#include <cmath>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/EnemyController.h"
#include "game/player/ComboChain.h"
#include "game/player/SkeletonPointFollower.h"
#include "game/player/WeaponReach.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// Matches the 500 push of the fighter's own "attack5Zed" and "skill1Zed" rows in kSpawnMoves;
// nothing ties the values together, so change them as a pair.
constexpr float kShotForce = 500.0f;
}  // namespace

void PlayerZedController::OnclickAttack() {
  attack = true;
  isComplete = false;
}
void PlayerZedController::OnclickSkill1() { skill1 = true; }
void PlayerZedController::OnclickSkill2() { skill2 = true; }
void PlayerZedController::Playergoleft() {
  go = 0;
  isright = false;
}
void PlayerZedController::Playergoright() {
  go = 1;
  isright = true;
}
void PlayerZedController::PlayerIdle() { go = -1; }

void PlayerZedController::Start() {
  skeletonAnimationHead = gameObject().GetComponentInChildren<ink::anim::SkeletonAnimation>(true);
  if (auto* anim = skeletonAnimationHead.get()) {
    // Both callbacks capture `this`, so the ids are kept for OnDestroy to unhook them.
    listenComplete_ = anim->animator().addCompleteListener([this](const ink::anim::Animation& a) { onComplete(a); });
    listenEvent_ = anim->animator().addEventListener(
        [this](const ink::anim::Animation& a, const ink::anim::EventKey& e) { onEvent(a, e); });
  }
  gameObject().setLocalScale({isright ? 1.0f : -1.0f, 1});
}

// The animator sits on a child object and may already be gone, hence the check; if it is still
// there, it must not keep callbacks into a destroyed controller.
void PlayerZedController::OnDestroy() {
  if (auto* anim = skeletonAnimationHead.get()) {
    anim->animator().removeListener(listenEvent_);
    anim->animator().removeListener(listenComplete_);
  }
}

// Asking for the animation already playing does nothing, which lets Update request "idle" every
// frame without restarting it.
void PlayerZedController::play(const char* name, bool loop) {
  auto* anim = skeletonAnimationHead.get();
  if (!anim || anim->animationName() == name) return;
  anim->setAnimation(name, loop);
}

void PlayerZedController::Update() {
  findNearBomb(_target1, gameObject().position());
  // It never walks: a walking command only turns it.
  if (go == 1 || go == 0) {
    const bool right = go == 1;
    // The drawn facing is held while a skill is requested or running.
    if (!skill1 && !skill2) gameObject().setLocalScale({right ? 1.0f : -1.0f, 1});
    if (!attack) {
      isright = right;
      play("idle", true);
    }
  } else if (!attack && !skill1 && !skill2 && isComplete) {
    play("idle", true);
    chuyen = false;
  }

  // The combo waits while either skill flag is set; a null step means there is nothing new to play
  // this frame.
  if (attack && !skill1 && !skill2)
    if (const char* step = nextComboStep(a, chuyen, isComplete)) play(step, false);
  // Clearing isComplete makes this a one-time start: skill1 stays set while the animation runs,
  // but later frames no longer enter here. With both skill flags set neither skill starts, until a
  // complete event clears them.
  if (skill1 && !skill2 && isComplete) {
    play("skill1", false);
    isComplete = false;
  }
  if (skill2 && !skill1 && isComplete) {
    play("skill2", false);
    isComplete = false;
  }
}

// Does not look at which animation ended: any completion drops all pending requests and restarts
// the combo count at 0.
void PlayerZedController::onComplete(const ink::anim::Animation&) {
  attack = skill1 = skill2 = false;
  isComplete = true;
  a = 0;
}

void PlayerZedController::onEvent(const ink::anim::Animation& anim, const ink::anim::EventKey& e) {
  if (e.name == "attack") {
    runAttackEvent(anim.name);
  } else if (e.name == "chuyen") {
    chuyen = true;
    a += 1;
  }
}

// "attack3" hits all around within 2.4 units, passing true and 0 to Hit_Player; steps 1, 2 and 4
// hit only the faced side within 2.2, passing false and 1, and may return a bomb. Other names,
// "skill2" among them, do nothing.
void PlayerZedController::runAttackEvent(const std::string& animation) {
  const ink::Vec3 me = gameObject().position();
  const bool spin = animation == "attack3";
  if (spin || animation == "attack1" || animation == "attack2" || animation == "attack4") {
    const float reach = spin ? kSpinReach : kSweepReach;
    forEnemiesInReach(me, reach, spin, isright,
                      [&](ink::GameObject&, EnemyController& ec) { ec.Hit_Player(damagePlayer, spin, spin ? 0 : 1); });
    if (!spin) sendBombBack(_target1, me, isright, reach);
  } else if (animation == "attack5") {
    shoot(Effatk5Zed, kBladeLife);
  } else if (animation == "skill1") {
    shoot(Effskill1Zed, kStarLife);
  }
}

// Without a muzzle or a template no shot appears. Facing left flips the skeleton and turns the
// push from 500 to -500.
void PlayerZedController::shoot(const std::string& templ, float life) {
  if (!AttackZed) return;
  ink::Vec3 at = AttackZed->position();
  at.z = 0;
  ink::GameObject* o = ink::tryInstantiate(world(), templ, at);
  if (!o) return;
  if (!isright)
    if (auto* sk = o->GetComponentInChildren<ink::anim::SkeletonAnimation>(true)) sk->setFlipX(true);
  if (auto* rb = o->GetComponent<ink::Rigidbody2D>()) rb->AddForce({isright ? kShotForce : -kShotForce, 0});
  world().destroy(o, life);
}

void BindShadowClone(ink::ScriptRegistry& reg) {
  using Z = PlayerZedController;
  auto c = reg.cls<Z>("PlayerZedController");
  c.field("attack", &Z::attack)
      .field("skill1", &Z::skill1)
      .field("skill2", &Z::skill2)
      .field("go", &Z::go)
      .field("a", &Z::a)
      .field("isComplete", &Z::isComplete)
      .field("isright", &Z::isright)
      .field("chuyen", &Z::chuyen)
      .field("damagePlayer", &Z::damagePlayer)
      .field("Effatk5Zed", &Z::Effatk5Zed)
      .field("Effskill1Zed", &Z::Effskill1Zed)
      .field("AnimationName", &Z::AnimationName)
      .field("_target1", &Z::_target1)
      .field("AttackZed", &Z::AttackZed);
  // Scripts get the name of the current animation rather than the component, or "none" when there
  // is no animator.
  c.field("skeletonAnimationHead", [](Z& z) {
    auto* anim = z.skeletonAnimationHead.get();
    return anim ? anim->animationName() : std::string("none");
  });
  c.op("OnclickAttack", &Z::OnclickAttack)
      .op("OnclickSkill1", &Z::OnclickSkill1)
      .op("OnclickSkill2", &Z::OnclickSkill2)
      .op("Playergoleft", &Z::Playergoleft)
      .op("Playergoright", &Z::Playergoright)
      .op("PlayerIdle", &Z::PlayerIdle);
}

void BuildShadowClone(ink::GameObject& clone) {
  ink::World& w = clone.world();
  // Never tagged "Player": enemies and shots look for that tag and expect the
  // fighter there.
  auto* lib = w.service<ink::anim::SkeletonLibrary>();
  // Without skeleton data the controller is still added, but with no animator or muzzle, so play
  // and shoot return early.
  auto data = lib ? lib->get("player/clone") : nullptr;
  auto& zed = clone.AddComponent<PlayerZedController>();
  if (data) {
    ink::GameObject& art = w.create("art", &clone);
    auto& sk = art.AddComponent<ink::anim::SkeletonAnimation>(data, "idle", true);
    sk.sortingLayer = "Player";
    sk.orderInLayer = -2;  // behind the fighter
    // Made a child of the art because the follower reads the skeleton of its parent.
    ink::GameObject& muzzle = w.create("AttackZed", &art);
    muzzle.AddComponent<SkeletonPointFollower>("AttackZed");
    // Puts the muzzle on the point at once instead of waiting for the follower's first LateUpdate.
    if (auto at = sk.pointWorldPosition("AttackZed")) muzzle.setPosition({at->x, at->y, 0});
    zed.AttackZed = muzzle;
  }
  clone.SetActive(false);
}

}  // namespace game
