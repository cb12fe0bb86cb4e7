#pragma once
// `BoneMovementData`: one bone's drift for RandomBoneMovement, a throw at a random angle and speed
// under gravity 7.
#include <string>

#include "engine/core/Random.h"

namespace game {

struct BoneMovementData {
  int id = 0;             // bone index in the skeleton's bone list
  float startPointX = 0;  // units, the bone's local x at the first frame
  float startPointY = 0;  // units, the bone's local y at the first frame
  float angle = 0;        // radians, 0..pi
  float velocity = 0;     // units / s, 0.1..0.2
  float angleCos = 0;     // cos(angle)
  float angleTan = 0;     // tan(velocity): the small rise of the path
  float motion_b = 0;     // quadratic term of the path
  float gravity = 7.0f;   // units / s²

  BoneMovementData(int boneId, float boneStartPointX, float boneStartPointY, ink::Random& random);
};
// In scripts a record reads as its bone index.
inline std::string formatValue(const BoneMovementData& data) { return std::to_string(data.id); }
inline bool parseValue(const std::string&, BoneMovementData&) { return false; }

}  // namespace game
