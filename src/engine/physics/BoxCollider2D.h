#pragma once
#include "engine/physics/Collider2D.h"

namespace ink {

// Axis-aligned box in the object's local frame, scaled and rotated with the object.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}, bool trigger = false);

  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  ColliderShape shape() const override;
  const char* typeName() const override { return "BoxCollider2D"; }

 private:
  Vec2 size_{1.0f, 1.0f};  // width, height in local units; default 1 x 1
};

}  // namespace ink
