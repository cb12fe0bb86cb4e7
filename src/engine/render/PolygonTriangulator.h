#pragma once
// Ear clipping for simple polygons (convex or concave, no self-intersection).
#include <span>
#include <vector>

#include "engine/math/Vec2.h"

namespace ink {

class PolygonTriangulator {
 public:
  // Appends index triples (into points) to out. Returns false when the outline was degenerate
  // and some of it had to be clipped without a valid ear; the output still covers it.
  bool triangulate(std::span<const Vec2> points, std::vector<int>& out);

  static float signedArea(std::span<const Vec2> points);
  static bool isConvex(std::span<const Vec2> points);

 private:
  std::vector<int> ring_;  // reused between calls to avoid allocating per polygon
};

}  // namespace ink
