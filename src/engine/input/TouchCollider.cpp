/*
 * Tests a local point against a circle or box centred on offset, edges included; a circle with
 * size.x 2 reaches 1 unit.
 */
#include "engine/input/TouchCollider.h"

namespace ink {

bool TouchCollider::containsLocal(Vec2 p) const {
  Vec2 d = p - offset;
  if (circle) return d.lengthSquared() <= size.x * size.x * 0.25f;
  return d.x >= -size.x * 0.5f && d.x <= size.x * 0.5f && d.y >= -size.y * 0.5f && d.y <= size.y * 0.5f;
}

}  // namespace ink
