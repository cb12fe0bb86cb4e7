// EnemyController: enabling (stats rolled), the first frame (animator hooks, tint).
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr const char* kTintedSlots[] = {"Creep_leg",   "Creep_leg2",  "Creep_leg3",  "Creep_leg4",
                                        "Creep_mu",    "Creep_mu2",   "Creep_hand",  "Creep_hand2",
                                        "Creep_hand3", "Creep_hand4", "Creep_hand5", "Creep_hand6"};
}  // namespace

// A coin drop needs a roll of 0..99 no higher than dropcoin, so 30 means 31 chances in 100 and 50
// means 51.
void EnemyController::Init() {
  player.clear();
  for (ink::GameObject* p : world().findAllWithTag("Player")) player.emplace_back(p);
  dropcoin = GameManager::Dog > 0 ? 50 : 30;
}

void EnemyController::OnEnable() {
  // Runs at every enabling: a pooled enemy is enabled by the pre-load and again at its spawn.
  // A raised figure comes in with its feet where it is placed.
  if (raisedBy != 0.0f) gameObject().setPosition(gameObject().position() + ink::Vec3{0, raisedBy, 0});
  if (hitBoxShift != 0.0f) shiftHitBox(-hitBoxShift);  // a life that ended sunk
  hesoHard = 1;
  Init();
  isdeath = false;
  if (templateDistanceAttack_ < 0.0f) templateDistanceAttack_ = distanceAttack;
  distanceAttack = templateDistanceAttack_ + world().random().range(-0.1f, 0.21f);
  HealthMaxEnemy = healthFor(typeOfEnemy, GameManager::stage, GameManager::isHard);
  localHealthEnemy = HealthMaxEnemy;
  damageEnemy = damageFor(typeOfEnemy, GameManager::stage) * hesoHard;
  // Enabled again after its first frame: hook the completion report back (disabling unhooked it).
  if (skeletonAnimationHead && !completeListener_)
    completeListener_ = skeletonAnimationHead->animator().addCompleteListener(
        [this](const ink::anim::Animation& a) { AnimationComplete(a); });
}

ink::Vec3 EnemyController::feet() const { return gameObject().position() - ink::Vec3{0, raisedBy, 0}; }

void EnemyController::OnDisable() {
  if (skeletonAnimationHead && completeListener_) skeletonAnimationHead->animator().removeListener(completeListener_);
  // Zero means "not hooked". OnEnable tests it, so a completed animation is not reported twice.
  // The event listener is not removed here.
  completeListener_ = 0;
}

void EnemyController::Start() {
  skeletonAnimationHead = gameObject().GetComponent<ink::anim::SkeletonAnimation>();
  if (skeletonAnimationHead) {
    auto& animator = skeletonAnimationHead->animator();
    completeListener_ = animator.addCompleteListener([this](const ink::anim::Animation& a) { AnimationComplete(a); });
    if (!eventListener_)
      eventListener_ = animator.addEventListener(
          [this](const ink::anim::Animation& a, const ink::anim::EventKey& e) { ActiveSkill(a, e); });
  }
  if (isBoss()) return;
  if (typeOfEnemy < 0 || typeOfEnemy >= kTypeCount) return;
  if (const EnemyTint tint = typeDef().tint; tint != EnemyTint::None) SetColor(tint == EnemyTint::Blue ? 1 : 2);
}

void EnemyController::SetColor(int idColor) {
  if (!skeletonAnimationHead) return;
  const ink::Color c = idColor == 1 ? ink::Color(0, 0, 1, 1) : ink::Color(1, 0.6f, 0, 1);
  skeletonAnimationHead->setSlotColor(typeDef().headSlot, c);
  for (const char* slot : kTintedSlots) skeletonAnimationHead->setSlotColor(slot, c);
}

// Asking for the animation already playing does nothing, even with another loop flag, so a walk
// requested repeatedly is not restarted. Hit_Player needs the restart and therefore calls
// setAnimation directly.
void EnemyController::SetAnim(const std::string& nameAnim, bool loop) {
  if (!skeletonAnimationHead || skeletonAnimationHead->animationName() == nameAnim) return;
  skeletonAnimationHead->setAnimation(nameAnim, loop);
}

}  // namespace game
