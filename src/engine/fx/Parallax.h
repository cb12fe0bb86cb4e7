#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace ink {

// Moves a background layer with the camera by a factor: 1 stays fixed on screen (the sky),
// 0 is part of the stage (the floor), values between give depth.
class Parallax : public Component {
 public:
  Parallax() = default;
  Parallax(float f, Vec2 base) : factor(f), basePosition(base) {}
  float factor = 0.5f;
  Vec2 basePosition{0, 0};  // where the layer sits when the camera is at the origin
  void LateUpdate() override { apply(); }
  void OnEnable() override { apply(); }
  void apply();
  const char* typeName() const override { return "Parallax"; }
};

}  // namespace ink
