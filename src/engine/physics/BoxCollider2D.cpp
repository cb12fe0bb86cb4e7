/*
 * Keeps a box size and describes it as a shape on request; changing it rebuilds the live fixture.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace ink {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool trigger) : size_(size) {
  setOffset(offset);
  setTrigger(trigger);
}

void BoxCollider2D::setSize(Vec2 size) {
  // Negative sides become 0, which buildShape later raises to kMinExtent.
  size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
  shapeChanged();
}

ColliderShape BoxCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size_;
  s.offset = offset();
  return s;
}

}  // namespace ink
