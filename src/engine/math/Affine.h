#pragma once
#include <cmath>

#include "engine/math/Vec2.h"

namespace ink {

// 2D affine transform: [a c tx; b d ty]. Maps p to (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine identity() { return {}; }
  static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine rotate(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translation * rotation * scale, the usual order for scene transforms.
  static Affine trs(Vec2 t, float radians, Vec2 s) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // this * o: apply o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float determinant() const { return a * d - b * c; }
  Affine inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return identity();
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  // Average scale factor, used to turn world widths into pixel widths.
  float uniformScale() const { return std::sqrt(std::fabs(determinant())); }
};

}  // namespace ink
