#pragma once
// Fills untextured triangle batches straight into a 32-bit ARGB (or XRGB) pixel buffer with
// straight-alpha blending, the same result as SDL's blended geometry. SDL's own software path
// allocates and blits a temporary surface per blended triangle, which makes a fight frame of a
// few ten thousand feathered triangles several times too slow; this one walks exact spans.
//
// Rules: pixel centres at (x + 0.5, y + 0.5); 4 bits of sub-pixel precision; a pixel on an edge
// shared by two triangles belongs to exactly one of them, so touching fringes never double-blend.
#include <climits>
#include <cstdint>

#include "engine/render/GeometryBuffer.h"

namespace ink {

class TexelRuns;

struct PixelTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;  // in pixels
  int width = 0, height = 0;
  // Only these pixels are drawn: columns clipX0 .. clipX1 - 1, rows clipY0 .. clipY1 - 1.
  int clipX0 = 0, clipY0 = 0, clipX1 = INT_MAX, clipY1 = INT_MAX;
};

// A texture's pixels kept on the CPU side for software targets: ARGB, premultiplied alpha
// (so filtering needs no division); see premultiply().
struct PixelImage {
  const uint32_t* pixels = nullptr;
  int pitch = 0;  // in pixels
  int width = 0, height = 0;
  const TexelRuns* runs = nullptr;  // where its rows hold texels, if known (TexelRuns.h)
  explicit operator bool() const { return pixels != nullptr; }
};

// Converts straight-alpha ARGB texels to the premultiplied form PixelImage holds.
void premultiply(uint32_t* pixels, size_t count);

class SoftwareRasterizer {
 public:
  // With a texture, vertex colours tint it; texels are sampled bilinearly, or nearest when
  // the image maps one texel to one pixel (text), which keeps it sharp.
  void draw(const GeometryBuffer& batch, const PixelTarget& target, const PixelImage& texture = {}) const;
  void triangle(const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& v2, const PixelTarget& target,
                const PixelImage& texture = {}) const;

 private:
  static bool fillConvex(const RenderVertex* const* corners, int n, const PixelTarget& target,
                         const PixelImage& texture);
};

}  // namespace ink
