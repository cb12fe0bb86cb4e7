#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace ink {

// The area of an object that a finger can press, in the object's local space. Disabled, it
// cannot be pressed by any means (touch, mouse, keys, scripts). A disabled collider marked
// refusing (a locked button) still catches the fingers that land on it and reports each as
// refused (TouchService::touchRefused) instead of letting them through.
class TouchCollider : public Component {
 public:
  TouchCollider() = default;
  explicit TouchCollider(Vec2 sz, Vec2 off = {}) : size(sz), offset(off) {}
  Vec2 size{1, 1};  // box size (local units); circles use size.x as diameter
  Vec2 offset{0, 0};
  bool circle = false;
  int priority = 0;       // higher wins among overlapping colliders of the same space
  bool refusing = false;  // while disabled, catches and refuses presses; default false

  bool containsLocal(Vec2 local) const;
  const char* typeName() const override { return "TouchCollider"; }
};

}  // namespace ink
