#pragma once
// Per-pixel colour maths of the software rasteriser, one pixel at a time: 32-bit ARGB, 8 bits a
// channel. The vector spans (TexelSpans.h) compute exactly these values several pixels at once;
// these stay the reference and serve the rare cases the spans leave out.
#include <algorithm>
#include <cstdint>

#include "engine/render/SoftwareRasterizer.h"

namespace ink::pixel {

// v / 255 rounded, exact for v up to 65535 - 383 (every product of two 8-bit values).
inline uint32_t div255(uint32_t v) { return (v + 128u + ((v + 128u) >> 8)) >> 8; }

// Two-lane lerp of premultiplied texels: red/blue and alpha/green lanes, weight 0..256.
inline uint32_t lerpTexel(uint32_t x, uint32_t y, uint32_t w) {
  uint32_t iw = 256u - w;
  uint32_t rb = (((x & 0x00ff00ffu) * iw + (y & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
  uint32_t ag = ((((x >> 8) & 0x00ff00ffu) * iw + ((y >> 8) & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
  return rb | (ag << 8);
}

// u, v in 16.16 texels; the sample point is the texel centre convention (hence the -0.5).
inline uint32_t sampleBilinear(const PixelImage& img, int32_t u, int32_t v) {
  int32_t fu = u - 32768, fv = v - 32768;
  int x0 = fu >> 16, y0 = fv >> 16;
  uint32_t wx = (static_cast<uint32_t>(fu) >> 8) & 255u, wy = (static_cast<uint32_t>(fv) >> 8) & 255u;
  int x1 = std::clamp(x0 + 1, 0, img.width - 1), y1 = std::clamp(y0 + 1, 0, img.height - 1);
  x0 = std::clamp(x0, 0, img.width - 1);
  y0 = std::clamp(y0, 0, img.height - 1);
  const uint32_t* r0 = img.pixels + static_cast<size_t>(y0) * img.pitch;
  const uint32_t* r1 = img.pixels + static_cast<size_t>(y1) * img.pitch;
  // Down the columns first, then across: a span with fixed rows filters each column once.
  return lerpTexel(lerpTexel(r0[x0], r1[x0], wy), lerpTexel(r0[x1], r1[x1], wy), wx);
}

inline uint32_t sampleNearest(const PixelImage& img, int32_t u, int32_t v) {
  int x = std::clamp(u >> 16, 0, img.width - 1), y = std::clamp(v >> 16, 0, img.height - 1);
  return img.pixels[static_cast<size_t>(y) * img.pitch + x];
}

// Premultiplied source over a straight-alpha destination (the result matches SDL's blend).
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void
blendPremultiplied(uint32_t& dst, uint32_t src) {
  uint32_t sa = src >> 24;
  if (sa == 0) return;
  if (sa == 255) {
    dst = src;
    return;
  }
  uint32_t inv = 255u - sa, d = dst;
  uint32_t r = ((src >> 16) & 255u) + div255(((d >> 16) & 255u) * inv);
  uint32_t g = ((src >> 8) & 255u) + div255(((d >> 8) & 255u) * inv);
  uint32_t b = (src & 255u) + div255((d & 255u) * inv);
  uint32_t a = sa + div255((d >> 24) * inv);
  dst = (std::min(a, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
}

// A straight-alpha tint as the factors a premultiplied texel's channels are scaled by (ARGB).
inline uint32_t tintFactors(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return (a << 24) | (div255(r * a) << 16) | (div255(g * a) << 8) | div255(b * a);
}

// Premultiplied texel times a tint's factors.
inline uint32_t tintTexel(uint32_t t, uint32_t factors) {
  if ((t >> 24) == 0) return 0;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= div255(((t >> shift) & 255u) * ((factors >> shift) & 255u)) << shift;
  return out;
}

}  // namespace ink::pixel
