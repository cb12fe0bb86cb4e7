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

}  // namespace

void SoftwareRasterizer::draw(const GeometryBuffer& batch, const PixelTarget& target) const {
  const auto& v = batch.vertices;
  const auto& idx = batch.indices;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    triangle(v[static_cast<size_t>(idx[i])], v[static_cast<size_t>(idx[i + 1])],
             v[static_cast<size_t>(idx[i + 2])], target);
  }
}

void SoftwareRasterizer::triangle(const RenderVertex& v0, const RenderVertex& v1,
                                  const RenderVertex& in2, const PixelTarget& t) const {
  if (v0.color.a == 0 && v1.color.a == 0 && in2.color.a == 0) return;
  auto fx = [](float f) { return static_cast<int64_t>(std::lround(f * kSub)); };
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
  Edge e[3] = {makeEdge(x[1], y[1], x[2], y[2]), makeEdge(x[2], y[2], x[0], y[0]),
               makeEdge(x[0], y[0], x[1], y[1])};
  int64_t minY = std::min({y[0], y[1], y[2]}), maxY = std::max({y[0], y[1], y[2]});
  int64_t minX = std::min({x[0], x[1], x[2]}), maxX = std::max({x[0], x[1], x[2]});
  int row0 = static_cast<int>(std::max<int64_t>(0, ceilDiv(minY - kHalf, kSub)));
  int row1 = static_cast<int>(std::min<int64_t>(t.height - 1, floorDiv(maxY - kHalf, kSub)));
  int colMin = static_cast<int>(std::max<int64_t>(0, ceilDiv(minX - kHalf, kSub)));
  int colMax = static_cast<int>(std::min<int64_t>(t.width - 1, floorDiv(maxX - kHalf, kSub)));
  if (row0 > row1 || colMin > colMax) return;

  // Colour as a plane over the triangle: c = c0 + dcdx * (X - X0) + dcdy * (Y - Y0), per pixel.
  const Rgba8 c0 = p[0]->color, c1 = p[1]->color, c2 = p[2]->color;
  bool flat = c0 == c1 && c1 == c2;
  bool sameRgb = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g && c0.b == c1.b &&
                 c0.b == c2.b;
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

  for (int row = row0; row <= row1; ++row) {
    int64_t yc = static_cast<int64_t>(row) * kSub + kHalf;
    int64_t lo = colMin, hi = colMax;
    bool empty = false;
    for (const Edge& ed : e) {
      int64_t k = ed.by * yc + ed.c;
      if (ed.ax > 0) {
        int64_t xc = ceilDiv(ed.bias - k, ed.ax);
        lo = std::max(lo, ceilDiv(xc - kHalf, kSub));
      } else if (ed.ax < 0) {
        int64_t xc = floorDiv(k - ed.bias, -ed.ax);
        hi = std::min(hi, floorDiv(xc - kHalf, kSub));
      } else if (k < ed.bias) {
        empty = true;
      }
    }
    if (empty || lo > hi) continue;
    uint32_t* out = t.pixels + static_cast<size_t>(row) * static_cast<size_t>(t.pitch);
    int a = static_cast<int>(lo), b = static_cast<int>(hi);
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
