#pragma once
// Triangle lists in output pixels, the unit of batching between the tessellator and the
// renderer. The vertex layout matches SDL_Vertex so a batch is handed over without copying.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ink {

struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

inline Rgba8 toRgba8(const Color& c, float alphaScale = 1.0f) {
  auto q = [](float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
  };
  return {q(c.r), q(c.g), q(c.b), q(c.a * alphaScale)};
}

constexpr Rgba8 transparentOf(Rgba8 c) { return {c.r, c.g, c.b, 0}; }
constexpr Rgba8 scaleAlpha(Rgba8 c, float s) { return {c.r, c.g, c.b, static_cast<uint8_t>(c.a * s + 0.5f)}; }

struct RenderVertex {
  float x = 0.0f, y = 0.0f;  // output pixels, y down
  Rgba8 color;
  float u = 0.0f, v = 0.0f;  // texture coordinates 0..1; ignored for untextured batches
};

class GeometryBuffer {
 public:
  std::vector<RenderVertex> vertices;
  std::vector<int> indices;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  bool empty() const { return indices.empty(); }
  void clear() {
    vertices.clear();
    indices.clear();
  }

  int add(Vec2 p, Rgba8 c) {
    vertices.push_back({p.x, p.y, c, 0.0f, 0.0f});
    return static_cast<int>(vertices.size()) - 1;
  }
  int add(Vec2 p, Rgba8 c, Vec2 uv) {
    vertices.push_back({p.x, p.y, c, uv.x, uv.y});
    return static_cast<int>(vertices.size()) - 1;
  }
  void tri(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // Quad a-b-c-d in order around its outline, split along a-c.
  void quad(int a, int b, int c, int d) {
    tri(a, b, c);
    tri(a, c, d);
  }
};

}  // namespace ink
