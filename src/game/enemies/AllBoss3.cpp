// EnemyController, boss 3: it never walks. From afar it aims a beam at where the fighter stands and
// fires it a moment later; at middle range it lobs bombs; close by it strikes and throws the fighter
// left. The live beam is a ray cast every logic frame.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/LineRenderer.h"
#include "game/audio/AudioController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FighterTarget.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kBeamLength = 100.0f;              // units of the ray
constexpr int kBeamDamage = 70;                    // per logic frame of contact
constexpr float kBeamLife = 1.0f;                  // s the beam hurts and the lines stay
constexpr float kImpactLife = 1.2f;                // s from the beam's first touch
constexpr float kBeamNear = 13.0f;                 // units: the beam from here out to kBeamFar
constexpr float kBeamFar = 22.0f;                  // units
constexpr float kCloseReach = 2.5f;                // units: the close blow; bombs up to kBeamNear
constexpr float kAimAbove = 0.3f;                  // units above the fighter's feet for the aim line
constexpr ink::Vec2 kLobDirection{-0.5f, 0.866f};  // up and to the left, 30 degrees off vertical

void setLinePoints(ink::GameObject* line, ink::Vec2 from, ink::Vec2 to) {
  if (!line) return;
  if (auto* lr = line->GetComponent<ink::LineRenderer>()) {
    lr->useWorldSpace = true;
    lr->points = {from, to};
  }
}

void setLineEnd(ink::GameObject* line, ink::Vec2 to) {
  if (!line) return;
  if (auto* lr = line->GetComponent<ink::LineRenderer>(); lr && lr->points.size() == 2) lr->points[1] = to;
}

ink::Vec2 xy(ink::Vec3 v) { return {v.x, v.y}; }
}  // namespace

void EnemyController::AllBoss3() {
  beamTest();
  if (!isattack && !isdeath) {
    FlipBoss();
    SetAnim(anim(0), true);
  }
  if (!_target || isdeath) return;
  if (distance > kBeamNear && distance < kBeamFar) {
    isattack = true;
    isAttacking = true;
    SetAnim("attack", true);
  }
  if (distance > kCloseReach && distance < kBeamNear && !isAttacking) {
    if (ink::GameObject* aim = lazeBoss3.get()) world().destroy(aim);
    isattack = true;
    SetAnim("attack3", true);
  }
  if (distance < kCloseReach) {
    isattack = true;
    SetAnim("attack2", true);
  }
}

void EnemyController::boss3Event(const std::string& animation, const std::string& name) {
  if (name == "attack") {
    releaseArrow();
  } else if (name == "attack 1") {
    if (animation == "attack") aimLine();
    if (animation == "attack2" && distance < kCloseReach) {
      bossStrike(false, 0);
      fling({-7.5f, 4.0f});  // boss 3 stands at the right edge: always thrown left
    }
    if (animation == "attack3") throwBomb();
  } else if (name == "attack 2") {
    fireBeam();
  }
}

void EnemyController::beamTest() {
  if (!isLaze) return;
  auto* physics = world().service<ink::PhysicsWorld>();
  if (!physics) return;
  const ink::Vec2 origin = xy(skeletonPoint("attack1"));
  // Solid bodies only: the fighter's pickup sensor and coins do not stop the beam.
  const ink::RaycastHit2D hit =
      physics->raycast(origin, xy(posPlayer) - origin, kBeamLength, physics->layers().allExcept({"Enemy"}), false);
  if (!hit || !hit.object->compareTag("Player")) return;
  const ink::Vec3 at{hit.point.x, hit.point.y, -1.0f};
  if (!isEff) {
    bcLaze = spawn(effHitlaze, at);
    isEff = true;
  }
  if (ink::GameObject* impact = bcLaze.get()) {
    impact->setPosition(at);
    world().destroy(impact, kImpactLife);  // the earliest schedule wins
  }
  if (auto* pc = hit.object->GetComponent<FighterTarget>()) pc->Hit_Enemy(kBeamDamage);
  if (lazeBoss3) {
    setLineEnd(lazeBoss3.get(), hit.point);
    setLineEnd(childLazeBoss3.get(), hit.point);
  }
}

void EnemyController::aimLine() {
  if (AudioController::Instance) AudioController::Instance->SoundLazeBoss3();
  ink::GameObject* fighter = world().findWithTag("Player");
  if (!fighter) return;
  const ink::Vec3 own = gameObject().position();
  lazeBoss3 = spawn(Laze, own);
  childLazeBoss3 = spawn(childLaze, own);
  posPlayer = fighter->position();
  setLinePoints(lazeBoss3.get(), xy(skeletonPoint("attack1")), xy(posPlayer) + ink::Vec2{0, kAimAbove});
}

void EnemyController::fireBeam() {
  if (AudioController::Instance) AudioController::Instance->SoundPlayeLazeBoss3();
  isLaze = true;
  setLinePoints(childLazeBoss3.get(), xy(skeletonPoint("attack1")), xy(posPlayer));
  StartCoroutine(deleteRayCast());
  if (ink::GameObject* aim = lazeBoss3.get()) world().destroy(aim, kBeamLife);
  if (ink::GameObject* beam = childLazeBoss3.get()) world().destroy(beam, kBeamLife);
}

ink::Routine EnemyController::deleteRayCast() {
  co_await ink::WaitForSeconds(kBeamLife);
  isLaze = false;
  isEff = false;
}

void EnemyController::throwBomb() {
  ink::GameObject* bomb = spawn(Bom, skeletonPoint("attack"));
  if (!bomb) return;
  GameManager::AllBoom.emplace_back(bomb);
  const float c = static_cast<float>(world().random().range(200, 599));
  if (auto* rb = bomb->GetComponent<ink::Rigidbody2D>()) rb->AddForce(kLobDirection * c);
}

}  // namespace game
