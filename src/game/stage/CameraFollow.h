#pragma once
// `CameraFollow`: keeps the world camera on the fighter, within the stage's
// range (x 0..14).
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"

namespace game {

class CameraFollow : public ink::Behaviour {
 public:
  ink::ObjectRef Player;  // the fighter
  ink::Vec3 offset;       // only x is used: the fighter shows offset.x + 2 units
                          // right of centre
  static constexpr float kMinX = 0.0f, kMaxX = 14.0f;

  void LateUpdate() override;
  const char* typeName() const override { return "CameraFollow"; }
};

}  // namespace game
