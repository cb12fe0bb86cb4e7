#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace ink {

namespace {

constexpr int kSub = 16;  // sub-pixel steps per pixel
constexpr int kHalf = kSub / 2;

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

inline uint32_t div255(uint32_t v) { return (v + 128u + ((v + 128u) >> 8)) >> 8; }

inline void blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return;
  if (a >= 255) {
    dst = 0xff000000u | (r << 16) | (g << 8) | b;
    return;
  }
  uint32_t inv = 255u - a;
  uint32_t d = dst;
  uint32_t dr = (d >> 16) & 255u, dg = (d >> 8) & 255u, db = d & 255u, da = d >> 24;
  uint32_t orr = div255(r * a + dr * inv), og = div255(g * a + dg * inv), ob = div255(b * a + db * inv);
  uint32_t oa = a + div255(da * inv);
  dst = (oa << 24) | (orr << 16) | (og << 8) | ob;
}

struct Edge {
  int64_t ax, by, c;  // e(x, y) = ax * x + by * y + c in sub-pixel units
  int64_t bias;       // 0 when pixels exactly on the edge belong to this triangle, else 1
};

Edge makeEdge(int64_t px, int64_t py, int64_t qx, int64_t qy) {
  Edge e;
  e.ax = py - qy;
  e.by = qx - px;
  e.c = -(e.ax * px + e.by * py);
  // The same edge seen from the neighbour has negated coefficients, so exactly one side wins.
  e.bias = (e.ax > 0 || (e.ax == 0 && e.by > 0)) ? 0 : 1;
  return e;
}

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
  return lerpTexel(lerpTexel(r0[x0], r0[x1], wx), lerpTexel(r1[x0], r1[x1], wx), wy);
}

inline uint32_t sampleNearest(const PixelImage& img, int32_t u, int32_t v) {
  int x = std::clamp(u >> 16, 0, img.width - 1), y = std::clamp(v >> 16, 0, img.height - 1);
  return img.pixels[static_cast<size_t>(y) * img.pitch + x];
}

// Premultiplied source over a straight-alpha destination (the result matches SDL's blend).
inline void blendPremultiplied(uint32_t& dst, uint32_t src) {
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

// Premultiplied texel times a straight-alpha tint.
inline uint32_t tintTexel(uint32_t t, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint32_t ta = t >> 24;
  if (ta == 0) return 0;
  uint32_t ra = div255(r * a), ga = div255(g * a), ba = div255(b * a);
  return (div255(ta * a) << 24) | (div255(((t >> 16) & 255u) * ra) << 16) | (div255(((t >> 8) & 255u) * ga) << 8) |
         div255((t & 255u) * ba);
}

// Four texels to one, as sampleBilinear mixes them; a flat patch (all four alike, common in
// flat-coloured art) is itself, which the lerps would give too.
inline uint32_t mix4(const uint32_t* r0, const uint32_t* r1, int x0, int x1, uint32_t wx, uint32_t wy) {
  const uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
  if (a == b && c == d && a == c) return a;
  return lerpTexel(lerpTexel(a, b, wx), lerpTexel(c, d, wx), wy);
}

// One row of an unrotated textured span (v the same all along it): the two texel rows and
// their weight are found once, and the columns whose neighbours are both inside the image
// skip the clamps. The same texels and weights as sampleBilinear, so the same pixels.
template <class Tint>
void spanAxisAligned(uint32_t* out, int a, int b, const PixelImage& img, int32_t u, int32_t du, int32_t v, Tint tint) {
  const int32_t fv = v - 32768;
  const int y0 = fv >> 16;
  const uint32_t wy = (static_cast<uint32_t>(fv) >> 8) & 255u;
  const uint32_t* r0 = img.pixels + static_cast<size_t>(std::clamp(y0, 0, img.height - 1)) * img.pitch;
  const uint32_t* r1 = img.pixels + static_cast<size_t>(std::clamp(y0 + 1, 0, img.height - 1)) * img.pitch;
  // Interior: 0 <= x0 and x0 + 1 <= width - 1, where x0 = (u + k du - 0.5) >> 16 at column a + k.
  int inA = b + 1, inB = b;
  const int64_t f0 = static_cast<int64_t>(u) - 32768, last = (static_cast<int64_t>(img.width) - 1) << 16;
  if (du > 0) {
    const int64_t kLo = f0 >= 0 ? 0 : (-f0 + du - 1) / du;
    const int64_t kHi = last - 1 - f0 < 0 ? -1 : (last - 1 - f0) / du;  // x0 + 1 < width: f < last
    inA = static_cast<int>(std::min<int64_t>(a + kLo, b + 1));
    inB = static_cast<int>(std::min<int64_t>(a + kHi, b));
  }
  int32_t uu = u;
  auto clamped = [&](int col) {
    const int32_t fu = uu - 32768;
    const int x0 = fu >> 16;
    const uint32_t wx = (static_cast<uint32_t>(fu) >> 8) & 255u;
    blendPremultiplied(
        out[col], tint(mix4(r0, r1, std::clamp(x0, 0, img.width - 1), std::clamp(x0 + 1, 0, img.width - 1), wx, wy)));
  };
  int col = a;
  for (; col < inA && col <= b; ++col, uu += du) clamped(col);
  for (; col <= inB; ++col, uu += du) {
    const int32_t fu = uu - 32768;
    const int x0 = fu >> 16;
    const uint32_t texel = mix4(r0, r1, x0, x0 + 1, (static_cast<uint32_t>(fu) >> 8) & 255u, wy);
    if (texel != 0) blendPremultiplied(out[col], tint(texel));
  }
  for (; col <= b; ++col, uu += du) clamped(col);
}

}  // namespace

void premultiply(uint32_t* px, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = px[i], a = c >> 24;
    if (a == 255) continue;
    px[i] = (a << 24) | (div255(((c >> 16) & 255u) * a) << 16) | (div255(((c >> 8) & 255u) * a) << 8) |
            div255((c & 255u) * a);
  }
}

void SoftwareRasterizer::draw(const GeometryBuffer& batch, const PixelTarget& target, const PixelImage& texture) const {
  const auto& v = batch.vertices;
  const auto& idx = batch.indices;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    triangle(v[static_cast<size_t>(idx[i])], v[static_cast<size_t>(idx[i + 1])], v[static_cast<size_t>(idx[i + 2])],
             target, texture);
  }
}

void SoftwareRasterizer::triangle(const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& in2,
                                  const PixelTarget& t, const PixelImage& tex) const {
  if (v0.color.a == 0 && v1.color.a == 0 && in2.color.a == 0) return;
  auto fx = [](float f) {
    float v = f * kSub;
    return static_cast<int64_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
  };
  const RenderVertex* p[3] = {&v0, &v1, &in2};
  int64_t x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(p[i]->x) || !std::isfinite(p[i]->y)) return;
    x[i] = fx(std::clamp(p[i]->x, -1e6f, 1e6f));
    y[i] = fx(std::clamp(p[i]->y, -1e6f, 1e6f));
  }
  int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(p[1], p[2]);
    std::swap(x[1], x[2]);
    std::swap(y[1], y[2]);
    area = -area;
  }
  // Inside: e >= bias for the three edges, each opposite one vertex.
  Edge e[3] = {makeEdge(x[1], y[1], x[2], y[2]), makeEdge(x[2], y[2], x[0], y[0]), makeEdge(x[0], y[0], x[1], y[1])};
  int64_t minY = std::min({y[0], y[1], y[2]}), maxY = std::max({y[0], y[1], y[2]});
  int64_t minX = std::min({x[0], x[1], x[2]}), maxX = std::max({x[0], x[1], x[2]});
  const int64_t top = std::max(0, t.clipY0), left = std::max(0, t.clipX0);
  const int64_t bottom = std::min(t.height, t.clipY1) - 1, right = std::min(t.width, t.clipX1) - 1;
  int row0 = static_cast<int>(std::max<int64_t>(top, ceilDiv(minY - kHalf, kSub)));
  int row1 = static_cast<int>(std::min<int64_t>(bottom, floorDiv(maxY - kHalf, kSub)));
  int colMin = static_cast<int>(std::max<int64_t>(left, ceilDiv(minX - kHalf, kSub)));
  int colMax = static_cast<int>(std::min<int64_t>(right, floorDiv(maxX - kHalf, kSub)));
  if (row0 > row1 || colMin > colMax) return;

  // Colour as a plane over the triangle: c = c0 + dcdx * (X - X0) + dcdy * (Y - Y0), per pixel.
  const Rgba8 c0 = p[0]->color, c1 = p[1]->color, c2 = p[2]->color;
  bool flat = c0 == c1 && c1 == c2;
  bool sameRgb = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b && c0.b == c2.b;
  float inv = static_cast<float>(kSub) / static_cast<float>(area);  // per pixel, not sub-pixel
  float dx1 = static_cast<float>(x[1] - x[0]), dy1 = static_cast<float>(y[1] - y[0]);
  float dx2 = static_cast<float>(x[2] - x[0]), dy2 = static_cast<float>(y[2] - y[0]);
  auto gradient = [&](float a0, float a1, float a2, float& gx, float& gy) {
    float d1 = a1 - a0, d2 = a2 - a0;
    gx = (d1 * dy2 - d2 * dy1) * inv;
    gy = (d2 * dx1 - d1 * dx2) * inv;
  };
  float ch0[4] = {float(c0.r), float(c0.g), float(c0.b), float(c0.a)};
  float gx[4] = {0, 0, 0, 0}, gy[4] = {0, 0, 0, 0};
  if (!flat) {
    gradient(c0.a, c1.a, c2.a, gx[3], gy[3]);
    if (!sameRgb) {
      gradient(c0.r, c1.r, c2.r, gx[0], gy[0]);
      gradient(c0.g, c1.g, c2.g, gx[1], gy[1]);
      gradient(c0.b, c1.b, c2.b, gx[2], gy[2]);
    }
  }
  float ox = static_cast<float>(x[0]) / kSub, oy = static_cast<float>(y[0]) / kSub;

  // Texture coordinates in texels as planes too; nearest sampling when one texel is one pixel.
  float tu0 = 0, tv0 = 0, gux = 0, guy = 0, gvx = 0, gvy = 0;
  bool nearest = false;
  if (tex) {
    float W = static_cast<float>(tex.width), H = static_cast<float>(tex.height);
    tu0 = p[0]->u * W;
    tv0 = p[0]->v * H;
    gradient(p[0]->u * W, p[1]->u * W, p[2]->u * W, gux, guy);
    gradient(p[0]->v * H, p[1]->v * H, p[2]->v * H, gvx, gvy);
    nearest = std::fabs(guy) < 1e-3f && std::fabs(gvx) < 1e-3f && std::fabs(std::fabs(gux) - 1) < 1e-2f &&
              std::fabs(std::fabs(gvy) - 1) < 1e-2f;
  }

  // Each sloped edge bounds the span on one side. Its boundary column, a ceiling (left) or
  // floor (right) of a rational N / D, is stepped row by row as quotient and remainder, so
  // rows cost additions only and stay exact.
  struct Walker {
    int64_t q, r, d, dq, dr;
    void step() {
      r += dr;
      int64_t carry = r >= d ? 1 : 0;  // branch-free: the carry is data dependent
      q += dq + carry;
      r -= d & -carry;
    }
  };
  Walker lefts[3], rights[3];
  int nl = 0, nr = 0;
  int64_t flatK[3], flatStep[3], flatBias[3];
  int flats = 0;
  int64_t yc0 = static_cast<int64_t>(row0) * kSub + kHalf;
  auto split = [](int64_t n, int64_t d, int64_t& q, int64_t& r) {
    q = static_cast<int64_t>(std::floor(static_cast<double>(n) / static_cast<double>(d)));
    r = n - q * d;
    while (r < 0) {
      --q;
      r += d;
    }
    while (r >= d) {
      ++q;
      r -= d;
    }
  };
  for (const Edge& ed : e) {
    int64_t k = ed.by * yc0 + ed.c, step = ed.by * kSub;
    if (ed.ax == 0) {
      flatK[flats] = k;
      flatStep[flats] = step;
      flatBias[flats++] = ed.bias;
      continue;
    }
    bool left = ed.ax > 0;
    Walker& w = left ? lefts[nl++] : rights[nr++];
    int64_t a = left ? ed.ax : -ed.ax;
    w.d = a * kSub;
    // Left: first column with ax*(16c+8) + k >= bias, a ceiling; right: the last, a floor.
    // Ceilings are kept as floor((n - 1) / d) + 1 so both step the same way.
    int64_t n = left ? ed.bias - k - kHalf * a - 1 : k - ed.bias - kHalf * a;
    split(n, w.d, w.q, w.r);
    if (left) ++w.q;
    split(left ? -step : step, w.d, w.dq, w.dr);
  }

  for (int row = row0; row <= row1; ++row) {
    int64_t lo = colMin, hi = colMax;
    bool empty = false;
    for (int i = 0; i < nl; ++i) {
      lo = std::max(lo, lefts[i].q);
      lefts[i].step();
    }
    for (int i = 0; i < nr; ++i) {
      hi = std::min(hi, rights[i].q);
      rights[i].step();
    }
    for (int i = 0; i < flats; ++i) {
      if (flatK[i] < flatBias[i]) empty = true;
      flatK[i] += flatStep[i];
    }
    if (empty || lo > hi) continue;
    uint32_t* out = t.pixels + static_cast<size_t>(row) * static_cast<size_t>(t.pitch);
    int a = static_cast<int>(lo), b = static_cast<int>(hi);
    if (tex) {
      float px = static_cast<float>(a) + 0.5f - ox, py = static_cast<float>(row) + 0.5f - oy;
      auto fixed = [](float f) { return static_cast<int32_t>(std::clamp(f, -30000.0f, 30000.0f) * 65536.0f); };
      int32_t u = fixed(tu0 + gux * px + guy * py), v = fixed(tv0 + gvx * px + gvy * py);
      int32_t du = fixed(gux), dv = fixed(gvx);
      bool white = flat && c0.r == 255 && c0.g == 255 && c0.b == 255 && c0.a == 255;
      if (nearest && white) {
        for (int col = a; col <= b; ++col, u += du, v += dv) blendPremultiplied(out[col], sampleNearest(tex, u, v));
        continue;
      }
      if (!nearest && flat && dv == 0 && du > 0) {  // unrotated, unflipped: sprites, backgrounds
        if (white) {
          spanAxisAligned(out, a, b, tex, u, du, v, [](uint32_t t) { return t; });
        } else {
          const uint32_t r = c0.r, g = c0.g, bl = c0.b, al = c0.a;
          spanAxisAligned(out, a, b, tex, u, du, v, [=](uint32_t t) { return tintTexel(t, r, g, bl, al); });
        }
        continue;
      }
      float cr = ch0[0] + gx[0] * px + gy[0] * py, cg = ch0[1] + gx[1] * px + gy[1] * py;
      float cb = ch0[2] + gx[2] * px + gy[2] * py, ca = ch0[3] + gx[3] * px + gy[3] * py;
      auto q = [](float f) { return static_cast<uint32_t>(std::clamp(static_cast<int>(f + 0.5f), 0, 255)); };
      for (int col = a; col <= b; ++col, u += du, v += dv) {
        uint32_t texel = nearest ? sampleNearest(tex, u, v) : sampleBilinear(tex, u, v);
        if (!white) texel = tintTexel(texel, q(cr), q(cg), q(cb), q(ca));
        blendPremultiplied(out[col], texel);
        if (!flat) {
          cr += gx[0];
          cg += gx[1];
          cb += gx[2];
          ca += gx[3];
        }
      }
      continue;
    }
    if (flat) {
      if (c0.a == 255) {
        uint32_t v = 0xff000000u | (uint32_t{c0.r} << 16) | (uint32_t{c0.g} << 8) | c0.b;
        std::fill(out + a, out + b + 1, v);
      } else {
        for (int col = a; col <= b; ++col) blend(out[col], c0.r, c0.g, c0.b, c0.a);
      }
      continue;
    }
    float px = static_cast<float>(a) + 0.5f - ox, py = static_cast<float>(row) + 0.5f - oy;
    float alpha = ch0[3] + gx[3] * px + gy[3] * py;
    if (sameRgb) {
      for (int col = a; col <= b; ++col, alpha += gx[3]) {
        int av = static_cast<int>(alpha + 0.5f);
        blend(out[col], c0.r, c0.g, c0.b, static_cast<uint32_t>(std::clamp(av, 0, 255)));
      }
      continue;
    }
    float r = ch0[0] + gx[0] * px + gy[0] * py, g = ch0[1] + gx[1] * px + gy[1] * py;
    float bl = ch0[2] + gx[2] * px + gy[2] * py;
    auto q = [](float f) { return static_cast<uint32_t>(std::clamp(static_cast<int>(f + 0.5f), 0, 255)); };
    for (int col = a; col <= b; ++col) {
      blend(out[col], q(r), q(g), q(bl), q(alpha));
      r += gx[0];
      g += gx[1];
      bl += gx[2];
      alpha += gx[3];
    }
  }
}

}  // namespace ink
