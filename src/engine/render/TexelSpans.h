#pragma once
// Textured spans of the software rasteriser: one row of pixels sampled from a premultiplied
// image, tinted and blended over the target, two pixels at a time through PixelLanes. Every
// pixel gets exactly the value of the per-pixel maths in PixelMath.h (same texels, weights,
// rounding), on every CPU, vector or not.
#include <cstdint>

#include "engine/render/SoftwareRasterizer.h"

namespace ink {

struct TexelSpan {
  uint32_t* out = nullptr;  // the span's first pixel
  int count = 0;            // pixels
  int32_t u = 0, v = 0;     // texel coordinates of the first pixel's centre, 16.16
  int32_t du = 0, dv = 0;   // their step from one pixel to the next, 16.16
  // Per-channel factors the texels are scaled by (pixel::tintFactors), or kUntinted.
  uint32_t tint = kUntinted;
  static constexpr uint32_t kUntinted = 0xffffffffu;
};

// Bilinear: a pixel mixes the four texels around its sample point; edges clamp. A row of the
// image whose runs are known (PixelImage::runs) skips the pixels that would mix only empty texels.
template <class Lanes>
void bilinearSpan(const PixelImage& image, const TexelSpan& span);
// One texel per pixel, the one the sample point falls in (text drawn at its own size).
template <class Lanes>
void nearestSpan(const PixelImage& image, const TexelSpan& span);

// The rasteriser's choice: vector lanes where the compiler has them.
void drawBilinearSpan(const PixelImage& image, const TexelSpan& span);
void drawNearestSpan(const PixelImage& image, const TexelSpan& span);

}  // namespace ink
