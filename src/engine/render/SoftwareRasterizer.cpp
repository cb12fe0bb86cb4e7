#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelMath.h"
#include "engine/render/TexelSpans.h"

namespace ink {

namespace {

constexpr int kSubBits = 4;
constexpr int kSub = 1 << kSubBits;  // sub-pixel steps per pixel
constexpr int kHalf = kSub / 2;
// How far a quad's fourth corner may be off the plane of the other three and still be filled as
// one: a colour level, a texel's 256th.
constexpr float kQuadColourTolerance = 1.0f;
constexpr float kQuadTexelTolerance = 1.0f / 256.0f;

using pixel::div255;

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
  auto at = [&](size_t i) { return &v[static_cast<size_t>(idx[i])]; };
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    // A quad a-b-c-d comes as a-b-c, a-c-d (GeometryBuffer::quad): filled as one when it is
    // convex and its colours and texture coordinates lie on one plane, which halves the setup
    // and row walking of the thin strips that feather every stroke.
    if (i + 5 < idx.size() && idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2]) {
      const RenderVertex* q[4] = {at(i), at(i + 1), at(i + 2), at(i + 5)};
      if (fillConvex(q, 4, target, texture)) {
        i += 3;
        continue;
      }
    }
    triangle(*at(i), *at(i + 1), *at(i + 2), target, texture);
  }
}

void SoftwareRasterizer::triangle(const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& v2,
                                  const PixelTarget& t, const PixelImage& tex) const {
  const RenderVertex* p[4] = {&v0, &v1, &v2, nullptr};
  fillConvex(p, 3, t, tex);
}

// Fills a triangle (n = 3) or a convex quad (n = 4, corners in order around it). A quad that
// is not strictly convex, or whose fourth corner is off the plane of the first three's colours
// or texture coordinates, is left undrawn and false returned; everything else returns true.
bool SoftwareRasterizer::fillConvex(const RenderVertex* const* corners, int n, const PixelTarget& t,
                                    const PixelImage& tex) {
  bool anyAlpha = false;
  for (int i = 0; i < n; ++i) anyAlpha = anyAlpha || corners[i]->color.a != 0;
  if (!anyAlpha) return true;
  auto fx = [](float f) {
    float v = f * kSub;
    return static_cast<int64_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
  };
  const RenderVertex* p[4] = {corners[0], corners[1], corners[2], n == 4 ? corners[3] : corners[2]};
  int64_t x[4], y[4];
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(p[i]->x) || !std::isfinite(p[i]->y)) return true;
    x[i] = fx(std::clamp(p[i]->x, -1e6f, 1e6f));
    y[i] = fx(std::clamp(p[i]->y, -1e6f, 1e6f));
  }
  auto cross = [&](int a, int b, int c) { return (x[b] - x[a]) * (y[c] - y[a]) - (y[b] - y[a]) * (x[c] - x[a]); };
  int64_t area = cross(0, 1, 2);
  if (n == 4) {
    const int64_t second = cross(0, 2, 3);
    // Strictly convex: both halves and both other corners turn the same way.
    const int64_t b = cross(1, 2, 3), d = cross(3, 0, 1);
    const bool up = area > 0;
    if (area == 0 || second == 0 || (second > 0) != up || (b > 0) != up || b == 0 || (d > 0) != up || d == 0)
      return false;
    area += second;
  }
  if (area == 0) return true;
  if (area < 0) {  // the other way round: reverse the corners after the first
    std::swap(p[1], p[n - 1]);
    std::swap(x[1], x[n - 1]);
    std::swap(y[1], y[n - 1]);
    area = -area;
  }
  // Inside: e >= bias for every edge of the outline.
  Edge e[4];
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    e[i] = makeEdge(x[i], y[i], x[j], y[j]);
  }
  int64_t minY = y[0], maxY = y[0], minX = x[0], maxX = x[0];
  for (int i = 1; i < n; ++i) {
    minY = std::min(minY, y[i]);
    maxY = std::max(maxY, y[i]);
    minX = std::min(minX, x[i]);
    maxX = std::max(maxX, x[i]);
  }
  const int64_t top = std::max(0, t.clipY0), left = std::max(0, t.clipX0);
  const int64_t bottom = std::min(t.height, t.clipY1) - 1, right = std::min(t.width, t.clipX1) - 1;
  // Whole pixels from sub-pixel units by shifts (kSub is a power of two): floor and ceiling.
  auto floorSub = [](int64_t a) { return a >> kSubBits; };
  auto ceilSub = [](int64_t a) { return -((-a) >> kSubBits); };
  int row0 = static_cast<int>(std::max<int64_t>(top, ceilSub(minY - kHalf)));
  int row1 = static_cast<int>(std::min<int64_t>(bottom, floorSub(maxY - kHalf)));
  int colMin = static_cast<int>(std::max<int64_t>(left, ceilSub(minX - kHalf)));
  int colMax = static_cast<int>(std::min<int64_t>(right, floorSub(maxX - kHalf)));
  if (row0 > row1 || colMin > colMax) return true;

  // Colour as a plane over the first three corners: c = c0 + dcdx * (X - X0) + dcdy * (Y - Y0).
  const Rgba8 c0 = p[0]->color, c1 = p[1]->color, c2 = p[2]->color, c3 = p[3]->color;
  bool flat = c0 == c1 && c1 == c2 && c2 == c3;
  auto sameRgbAs = [&](Rgba8 c) { return c.r == c0.r && c.g == c0.g && c.b == c0.b; };
  bool sameRgb = sameRgbAs(c1) && sameRgbAs(c2) && sameRgbAs(c3);
  // Per pixel, not sub-pixel.
  float inv = static_cast<float>(kSub) / static_cast<float>(cross(0, 1, 2));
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
  if (n == 4) {  // the fourth corner must lie on those planes
    const float x3 = static_cast<float>(x[3] - x[0]) / kSub, y3 = static_cast<float>(y[3] - y[0]) / kSub;
    auto off = [&](float at0, float gX, float gY, float want, float tolerance) {
      return std::fabs(at0 + gX * x3 + gY * y3 - want) > tolerance;
    };
    const float c3ch[4] = {float(c3.r), float(c3.g), float(c3.b), float(c3.a)};
    for (int k = 0; k < 4; ++k)
      if (off(ch0[k], gx[k], gy[k], c3ch[k], kQuadColourTolerance)) return false;
    if (tex && (off(tu0, gux, guy, p[3]->u * static_cast<float>(tex.width), kQuadTexelTolerance) ||
                off(tv0, gvx, gvy, p[3]->v * static_cast<float>(tex.height), kQuadTexelTolerance)))
      return false;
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
  Walker lefts[4], rights[4];
  int nl = 0, nr = 0;
  int64_t flatK[4], flatStep[4], flatBias[4];
  int flats = 0;
  int64_t yc0 = static_cast<int64_t>(row0) * kSub + kHalf;
  auto split = [](int64_t n, int64_t d, int64_t& q, int64_t& r) {
    // A truncated quotient, off by at most one after rounding, and set right below.
    q = static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d));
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
  for (int i = 0; i < n; ++i) {
    const Edge& ed = e[i];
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
      if (flat) {  // one tint: the vector spans
        const bool white = c0.r == 255 && c0.g == 255 && c0.b == 255 && c0.a == 255;
        const TexelSpan span{out + a,
                             b - a + 1,
                             u,
                             v,
                             du,
                             dv,
                             white ? TexelSpan::kUntinted : pixel::tintFactors(c0.r, c0.g, c0.b, c0.a)};
        if (nearest)
          drawNearestSpan(tex, span);
        else
          drawBilinearSpan(tex, span);
        continue;
      }
      float cr = ch0[0] + gx[0] * px + gy[0] * py, cg = ch0[1] + gx[1] * px + gy[1] * py;
      float cb = ch0[2] + gx[2] * px + gy[2] * py, ca = ch0[3] + gx[3] * px + gy[3] * py;
      auto q = [](float f) { return static_cast<uint32_t>(std::clamp(static_cast<int>(f + 0.5f), 0, 255)); };
      for (int col = a; col <= b; ++col, u += du, v += dv) {
        const uint32_t texel = nearest ? pixel::sampleNearest(tex, u, v) : pixel::sampleBilinear(tex, u, v);
        pixel::blendPremultiplied(out[col], pixel::tintTexel(texel, pixel::tintFactors(q(cr), q(cg), q(cb), q(ca))));
        cr += gx[0];
        cg += gx[1];
        cb += gx[2];
        ca += gx[3];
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
  return true;
}

}  // namespace ink
