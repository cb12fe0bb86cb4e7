/*
 * Keeps a circle radius and describes it as a shape on request; changing it rebuilds the live
 * fixture.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace ink {

// A negative radius becomes 0, as in setRadius.
CircleCollider2D::CircleCollider2D(float radius, Vec2 offset, bool trigger) : radius_(std::max(0.0f, radius)) {
  setOffset(offset);
  setTrigger(trigger);
}

void CircleCollider2D::setRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  shapeChanged();
}

ColliderShape CircleCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.radius = radius_;
  s.offset = offset();
  return s;
}

}  // namespace ink
