#pragma once
#include "engine/math/Vec2.h"

namespace ink {

struct Rect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // x, y: min corner
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace ink
