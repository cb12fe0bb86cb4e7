#include "game/companions/RandomBoneMovement.h"

#include <cmath>
#include <numbers>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

BoneMovementData::BoneMovementData(int boneId, float boneStartPointX, float boneStartPointY, ink::Random& random)
    : id(boneId), startPointX(boneStartPointX), startPointY(boneStartPointY) {
  angle = random.range(0.0f, std::numbers::pi_v<float>);
  velocity = random.range(0.1f, 0.2f);
  angleCos = std::cos(angle);
  // Straight up would divide by zero below; a hair off it keeps the same fall.
  if (std::fabs(angleCos) < 1e-3f) angleCos = std::copysign(1e-3f, angleCos == 0.0f ? 1.0f : angleCos);
  angleTan = std::tan(velocity);
  // With velocity² cos²(angle) below, the fall is -gravity / 2 × t² for every bone.
  motion_b = gravity / (-2.0f * velocity * velocity * angleCos * angleCos);
}

void RandomBoneMovement::Start() {
  skeletonAnimation = gameObject().GetComponentInChildren<ink::anim::SkeletonAnimation>();
  auto* animation = skeletonAnimation.get();
  if (!animation) return;
  const auto& bones = animation->skeleton().bones();
  boneMovementData.clear();
  for (int i = 0; i < static_cast<int>(bones.size()); ++i)
    boneMovementData.emplace_back(i, bones[i].x, bones[i].y, world().random());
}

// After the animator has posed the skeleton, so the drift has the last word.
void RandomBoneMovement::LateUpdate() {
  auto* animation = skeletonAnimation.get();
  if (!animation) return;
  t += world().time().deltaTime;
  auto& bones = animation->skeleton().bones();
  for (const BoneMovementData& d : boneMovementData) {
    if (d.id < 0 || d.id >= static_cast<int>(bones.size())) continue;
    curveX = d.velocity * t * d.angleCos;
    curveY = curveX * d.angleTan + curveX * curveX * d.motion_b;
    bones[d.id].x = d.startPointX - curveX;
    bones[d.id].y = curveY + d.startPointY;
  }
  animation->skeleton().updateWorldTransform();
}

}  // namespace game
