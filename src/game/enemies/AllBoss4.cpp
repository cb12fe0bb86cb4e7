// EnemyController, boss 4: a cycle a player can learn. A blow, three falling fireballs, a blow that
// cannot be dodged, then the ultimate sinks it into the ground where it lies tired and can be hurt;
// it rises and starts again. AttackOfBoss4 counts the steps (-1 rising or idle, 0 first blow ... 7
// tired, 8 rising).
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/EnemyController.h"

namespace game {

namespace {
constexpr float kReach = 0.3f;             // units: boss 4 walks right up to the fighter
constexpr float kWalk = 1.5f;              // units / s, its own pace
constexpr float kSink = kBoss4SinkDepth;   // units it sinks and rises
constexpr float kSinkTime = 1.0f;          // s of each of the two moves
constexpr float kBackToFirst = 3.0f;       // s after `len` until `normal`
constexpr ink::Vec3 kHand{1.6f, 2.5f, 0};  // units from its feet: where the fireballs appear
// Pushes of the three fireballs of one attack: lower left, straight down, lower right.
constexpr ink::Vec2 kFireballPush[] = {{-200, -200}, {0, -200}, {200, -200}};
}  // namespace

void EnemyController::AllBoss4() {
  if (!isattack && !isdeath && !isSkill && !isAttacking) {
    walkAlongX(kWalk);
    SetAnim("dung im", true);
  }
  // Only a step that starts a blow engages it: reached while it rises or stands idle (-1, 8),
  // marking it attacking with nothing to end the mark left it standing for good.
  const bool startsABlow = AttackOfBoss4 == 0 || AttackOfBoss4 == 1 || AttackOfBoss4 == 4 || AttackOfBoss4 == 5;
  if (distance < kReach && _target && isComplete && !isdeath && !isMet && startsABlow) {
    isattack = true;
    isAttacking = true;
    switch (AttackOfBoss4) {
      case 0:
        SetAnim("attack1", false);
        break;
      case 1:
        SetAnim("attack2", false);
        break;
      case 4:
        SetAnim("attack3", false);
        break;
      case 5:
        isSkill = true;
        isComplete = false;
        SetAnim("ulti", false);
        break;
      default:
        break;
    }
  }
  const bool waitingForUlti = AttackOfBoss4 == 6 && !isComplete;
  if (!waitingForUlti) {
    if (AttackOfBoss4 == 6) {
      isMet = true;
      if (skeletonAnimationHead) skeletonAnimationHead->setAnimation("met", true);
      AttackOfBoss4 = 7;
    }
    // Started again every frame while it holds: the "up" event sits at its very start.
    if (AttackOfBoss4 >= 7 && !isMet && skeletonAnimationHead) skeletonAnimationHead->setAnimation("up", false);
    if (AttackOfBoss4 < 0 && skeletonAnimationHead) skeletonAnimationHead->setAnimation("dung im", true);
  }
  if (distance > kReach && _target && !isdeath && isComplete) isattack = false;
}

void EnemyController::boss4Event(const std::string& animation, const std::string& name) {
  if (name == "down") {
    // Sinking through the floor: the body stops answering to gravity and contacts meanwhile.
    if (auto* rb = gameObject().GetComponent<ink::Rigidbody2D>()) {
      rb->setVelocity({0, 0});
      rb->setKinematic(true);
    }
    // Its hit box stays on the ground where it lies, so shots flying at a fighter's height
    // (bolts, thrown blades) reach it as blows do.
    shiftHitBox(kSink);
    ink::Tweens::moveY(gameObject(), -kSink, kSinkTime).relative();
    ++AttackOfBoss4;
    return;
  }
  if (name == "up") {
    if (isdeath) return;
    AttackOfBoss4 = -1;
    shiftHitBox(-kSink);
    ink::Tweens::moveY(gameObject(), kSink, kSinkTime).relative().onComplete([this] {
      if (auto* rb = gameObject().GetComponent<ink::Rigidbody2D>()) rb->setKinematic(false);
    });
    return;
  }
  if (name != "attack") return;
  if (animation == "ulti") {
    spawn(EffSkillUltoBoss4, feet());
    return;
  }
  if (animation == "attack1") {
    bossStrike(true, distanceAttack);
  } else if (animation == "attack2") {
    fireball();
  } else if (animation == "attack3") {
    bossStrike(false, 0);  // cannot be dodged by stepping away
  } else {
    return;
  }
  ++AttackOfBoss4;
  isComplete = false;
}

void EnemyController::shiftHitBox(float up) {
  hitBoxShift += up;
  if (auto* col = gameObject().GetComponent<ink::BoxCollider2D>()) col->setOffset(col->offset() + ink::Vec2{0, up});
}

void EnemyController::fireball() {
  ink::GameObject* ball = spawn(EffHitOfBoss4, feet() + kHand);
  const int i = HitOfBoss4++;
  if (!ball || i < 0 || i >= static_cast<int>(std::size(kFireballPush))) return;
  if (auto* rb = ball->GetComponent<ink::Rigidbody2D>()) rb->AddForce(kFireballPush[i]);
}

void EnemyController::len() {
  ++AttackOfBoss4;
  isMet = false;
  isSkill = false;
  HitOfBoss4 = 0;
  Invoke("normal", kBackToFirst, [this] { normal(); });
  CancelInvoke("len");
}

void EnemyController::normal() {
  AttackOfBoss4 = 0;
  CancelInvoke("normal");
}

}  // namespace game
