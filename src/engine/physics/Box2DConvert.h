#pragma once
// Conversions between our types and Box2D's, for the physics sources only.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Vec2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink::physics_detail {

// Below this Box2D's mass and contact code degenerates.
constexpr float kMinExtent = 0.005f;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

inline b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

// Builds the Box2D shape of a collider at the given object scale into one of the two
// holders and returns it.
inline b2Shape* buildShape(const ColliderShape& s, Vec2 scale, b2PolygonShape& poly, b2CircleShape& circle) {
  b2Vec2 centre{s.offset.x * scale.x, s.offset.y * scale.y};
  if (s.kind == ColliderShape::Kind::Circle) {
    circle.m_p = centre;
    circle.m_radius = std::max(kMinExtent, s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    return &circle;
  }
  float hx = std::max(kMinExtent, std::fabs(s.size.x * scale.x) * 0.5f);
  float hy = std::max(kMinExtent, std::fabs(s.size.y * scale.y) * 0.5f);
  poly.SetAsBox(hx, hy, centre, 0.0f);
  return &poly;
}

}  // namespace ink::physics_detail
