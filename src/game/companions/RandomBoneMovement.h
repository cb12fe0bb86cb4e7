#pragma once
// `RandomBoneMovement`: every bone of this object's skeleton drifts apart and falls, all at the same
// fall of 3.5 t² and each sideways at its own pace; it never stops.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/companions/BoneMovementData.h"

namespace ink::anim {
class SkeletonAnimation;
}

namespace game {

class RandomBoneMovement : public ink::Behaviour {
 public:
  ink::CompRef<ink::anim::SkeletonAnimation> skeletonAnimation;  // this object's animator, found at the first frame
  float t = 0;                                                   // s since the first frame
  float curveX = 0;                                              // units, the last offsets computed
  float curveY = 0;
  std::vector<BoneMovementData> boneMovementData;  // one per bone

  void Start() override;
  void LateUpdate() override;
  const char* typeName() const override { return "RandomBoneMovement"; }
};

}  // namespace game
