#pragma once
#include "engine/physics/Collider2D.h"

namespace ink {

// Circle in the object's local frame; its radius grows with the larger scale axis.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vec2 offset = {}, bool trigger = false);

  float radius() const { return radius_; }
  void setRadius(float radius);
  ColliderShape shape() const override;
  const char* typeName() const override { return "CircleCollider2D"; }

 private:
  float radius_ = 0.5f;  // local units; default 0.5
};

}  // namespace ink
