/*
 * Holds a four-float colour with constexpr helpers that build, tint and blend it; packed integers
 * pass through hex to rgb8, which divides the bytes by 255. Nothing clamps, so products and blends
 * can leave 0..1.
 */
#pragma once
#include <cstdint>

namespace ink {

// Linear RGBA in 0..1. Straight (not premultiplied) alpha.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float pr, float pg, float pb, float pa = 1.0f) : r(pr), g(pg), b(pb), a(pa) {}
  static constexpr Color rgb8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
  static constexpr Color hex(uint32_t v, bool hasAlpha = false) {
    // With hasAlpha, 0xFF800040 gives r 255, g 128, b 0, a 64. Without it the top byte is ignored
    // and alpha is 255.
    return hasAlpha ? rgb8((v >> 24) & 255, (v >> 16) & 255, (v >> 8) & 255, v & 255)
                    : rgb8((v >> 16) & 255, (v >> 8) & 255, v & 255);
  }
  constexpr Color withAlpha(float na) const { return {r, g, b, na}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

constexpr Color lerpColor(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace ink
