#pragma once
#include "engine/math/Vec2.h"

namespace ink {

class Collider2D;
class GameObject;

// One ray or query hit. Pointers are valid until the end of the current step.
struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null for bodies the engine built directly (ragdoll bones)
  GameObject* object = nullptr;    // object hit; null means no hit
  Vec2 point;                      // world units
  Vec2 normal;                     // unit surface normal at the hit
  float fraction = 0.0f;           // 0..1 along the cast
  float distance = 0.0f;           // world units from the origin

  explicit operator bool() const { return object != nullptr; }
};

}  // namespace ink
