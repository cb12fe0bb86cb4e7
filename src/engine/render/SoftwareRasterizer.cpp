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

// Straight-alpha source over the destination. Opaque pixels are written without reading the old
// value and fully transparent ones leave it alone.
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

// The function is zero on the line from p to q and positive on the inner side once the triangle
// has positive area. Edges with the inside to their right, and horizontal ones with the inside
// below, own the pixel centres lying exactly on them.
Edge makeEdge(int64_t px, int64_t py, int64_t qx, int64_t qy) {
  Edge e;
  e.ax = py - qy;
  e.by = qx - px;
  e.c = -(e.ax * px + e.by * py);
  // The same edge seen from the neighbour has negated coefficients, so exactly one side wins.
  e.bias = (e.ax > 0 || (e.ax == 0 && e.by > 0)) ? 0 : 1;
  return e;
}


// Colour and texture coordinates as planes over a polygon's first three corners:
// c = c0 + dcdx * (X - X0) + dcdy * (Y - Y0), per pixel; and the spans of one row filled from them.
struct Planes {
  Rgba8 c0;
  bool flat = false, sameRgb = false;
  float ch0[4] = {0, 0, 0, 0}, gx[4] = {0, 0, 0, 0}, gy[4] = {0, 0, 0, 0};
  float ox = 0, oy = 0;  // corner 0 in pixels
  // Texture coordinates in texels; nearest sampling when one texel is one pixel.
  float tu0 = 0, tv0 = 0, gux = 0, guy = 0, gvx = 0, gvy = 0;
  bool nearest = false;

  static Planes over(const RenderVertex* const* p, const int64_t* x, const int64_t* y, const PixelImage& tex) {
    Planes s;
    const Rgba8 c0 = p[0]->color, c1 = p[1]->color, c2 = p[2]->color, c3 = p[3]->color;
    s.c0 = c0;
    s.flat = c0 == c1 && c1 == c2 && c2 == c3;
    auto sameRgbAs = [&](Rgba8 c) { return c.r == c0.r && c.g == c0.g && c.b == c0.b; };
    s.sameRgb = sameRgbAs(c1) && sameRgbAs(c2) && sameRgbAs(c3);
    const float dx1 = static_cast<float>(x[1] - x[0]), dy1 = static_cast<float>(y[1] - y[0]);
    const float dx2 = static_cast<float>(x[2] - x[0]), dy2 = static_cast<float>(y[2] - y[0]);
    const int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    const float inv = static_cast<float>(kSub) / static_cast<float>(area);  // per pixel, not sub-pixel
    auto gradient = [&](float a0, float a1, float a2, float& gx, float& gy) {
      float d1 = a1 - a0, d2 = a2 - a0;
      gx = (d1 * dy2 - d2 * dy1) * inv;
      gy = (d2 * dx1 - d1 * dx2) * inv;
    };
    s.ch0[0] = c0.r;
    s.ch0[1] = c0.g;
    s.ch0[2] = c0.b;
    s.ch0[3] = c0.a;
    if (!s.flat) {
      gradient(c0.a, c1.a, c2.a, s.gx[3], s.gy[3]);
      if (!s.sameRgb) {
        gradient(c0.r, c1.r, c2.r, s.gx[0], s.gy[0]);
        gradient(c0.g, c1.g, c2.g, s.gx[1], s.gy[1]);
        gradient(c0.b, c1.b, c2.b, s.gx[2], s.gy[2]);
      }
    }
    s.ox = static_cast<float>(x[0]) / kSub;
    s.oy = static_cast<float>(y[0]) / kSub;
    if (tex) {
      const float W = static_cast<float>(tex.width), H = static_cast<float>(tex.height);
      s.tu0 = p[0]->u * W;
      s.tv0 = p[0]->v * H;
      gradient(p[0]->u * W, p[1]->u * W, p[2]->u * W, s.gux, s.guy);
      gradient(p[0]->v * H, p[1]->v * H, p[2]->v * H, s.gvx, s.gvy);
      s.nearest = std::fabs(s.guy) < 1e-3f && std::fabs(s.gvx) < 1e-3f && std::fabs(std::fabs(s.gux) - 1) < 1e-2f &&
                  std::fabs(std::fabs(s.gvy) - 1) < 1e-2f;
    }
    return s;
  }

  // Whether a corner `dx`, `dy` sub-pixels from corner 0 lies on the planes.
  bool holds(const RenderVertex& v, int64_t dx, int64_t dy, const PixelImage& tex) const {
    const float x3 = static_cast<float>(dx) / kSub, y3 = static_cast<float>(dy) / kSub;
    auto on = [&](float at0, float gX, float gY, float want, float tolerance) {
      return std::fabs(at0 + gX * x3 + gY * y3 - want) <= tolerance;
    };
    const float want[4] = {float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a)};
    for (int k = 0; k < 4; ++k)
      if (!on(ch0[k], gx[k], gy[k], want[k], kQuadColourTolerance)) return false;
    return !tex || (on(tu0, gux, guy, v.u * static_cast<float>(tex.width), kQuadTexelTolerance) &&
                    on(tv0, gvx, gvy, v.v * static_cast<float>(tex.height), kQuadTexelTolerance));
  }

  void fillRow(uint32_t* out, int row, int a, int b, const PixelImage& tex) const {
    const float px = static_cast<float>(a) + 0.5f - ox, py = static_cast<float>(row) + 0.5f - oy;
    if (tex) {
      texturedRow(out, a, b, px, py, tex);
    } else if (flat) {
      if (c0.a == 255) {
        uint32_t v = 0xff000000u | (uint32_t{c0.r} << 16) | (uint32_t{c0.g} << 8) | c0.b;
        std::fill(out + a, out + b + 1, v);
      } else {
        for (int col = a; col <= b; ++col) blend(out[col], c0.r, c0.g, c0.b, c0.a);
      }
    } else {
      shadedRow(out, a, b, px, py);
    }
  }

  static uint32_t level(float f) { return static_cast<uint32_t>(std::clamp(static_cast<int>(f + 0.5f), 0, 255)); }

  void shadedRow(uint32_t* out, int a, int b, float px, float py) const {
    float alpha = ch0[3] + gx[3] * px + gy[3] * py;
    if (sameRgb) {
      for (int col = a; col <= b; ++col, alpha += gx[3]) {
        int av = static_cast<int>(alpha + 0.5f);
        blend(out[col], c0.r, c0.g, c0.b, static_cast<uint32_t>(std::clamp(av, 0, 255)));
      }
      return;
    }
    float r = ch0[0] + gx[0] * px + gy[0] * py, g = ch0[1] + gx[1] * px + gy[1] * py;
    float bl = ch0[2] + gx[2] * px + gy[2] * py;
    for (int col = a; col <= b; ++col) {
      blend(out[col], level(r), level(g), level(bl), level(alpha));
      r += gx[0];
      g += gx[1];
      bl += gx[2];
      alpha += gx[3];
    }
  }

  void texturedRow(uint32_t* out, int a, int b, float px, float py, const PixelImage& tex) const {
    auto fixed = [](float f) { return static_cast<int32_t>(std::clamp(f, -30000.0f, 30000.0f) * 65536.0f); };
    int32_t u = fixed(tu0 + gux * px + guy * py), v = fixed(tv0 + gvx * px + gvy * py);
    const int32_t du = fixed(gux), dv = fixed(gvx);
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
      return;
    }
    float cr = ch0[0] + gx[0] * px + gy[0] * py, cg = ch0[1] + gx[1] * px + gy[1] * py;
    float cb = ch0[2] + gx[2] * px + gy[2] * py, ca = ch0[3] + gx[3] * px + gy[3] * py;
    for (int col = a; col <= b; ++col, u += du, v += dv) {
      const uint32_t texel = nearest ? pixel::sampleNearest(tex, u, v) : pixel::sampleBilinear(tex, u, v);
      pixel::blendPremultiplied(out[col],
                                pixel::tintTexel(texel, pixel::tintFactors(level(cr), level(cg), level(cb), level(ca))));
      cr += gx[0];
      cg += gx[1];
      cb += gx[2];
      ca += gx[3];
    }
  }
};

// Each sloped edge bounds the span on one side. Its boundary column, a ceiling (left) or
// floor (right) of a rational N / D, is stepped row by row as quotient and remainder, so
// rows cost additions only and stay exact. Horizontal edges keep or empty whole rows.
class EdgeWalk {
 public:
  EdgeWalk(const Edge* edges, int n, int row0) {
    const int64_t yc0 = static_cast<int64_t>(row0) * kSub + kHalf;
    for (int i = 0; i < n; ++i) {
      const Edge& ed = edges[i];
      const int64_t k = ed.by * yc0 + ed.c, step = ed.by * kSub;
      if (ed.ax == 0) {
        flatK_[flats_] = k;
        flatStep_[flats_] = step;
        flatBias_[flats_++] = ed.bias;
        continue;
      }
      const bool left = ed.ax > 0;
      Walker& w = left ? lefts_[nl_++] : rights_[nr_++];
      const int64_t a = left ? ed.ax : -ed.ax;
      w.d = a * kSub;
      // Left: first column with ax*(16c+8) + k >= bias, a ceiling; right: the last, a floor.
      // Ceilings are kept as floor((n - 1) / d) + 1 so both step the same way.
      const int64_t num = left ? ed.bias - k - kHalf * a - 1 : k - ed.bias - kHalf * a;
      split(num, w.d, w.q, w.r);
      if (left) ++w.q;
      split(left ? -step : step, w.d, w.dq, w.dr);
    }
  }

  // Narrows lo .. hi to this row's span and moves to the next row; false when the row is empty.
  bool next(int64_t& lo, int64_t& hi) {
    bool empty = false;
    for (int i = 0; i < nl_; ++i) {
      lo = std::max(lo, lefts_[i].q);
      lefts_[i].step();
    }
    for (int i = 0; i < nr_; ++i) {
      hi = std::min(hi, rights_[i].q);
      rights_[i].step();
    }
    for (int i = 0; i < flats_; ++i) {
      if (flatK_[i] < flatBias_[i]) empty = true;
      flatK_[i] += flatStep_[i];
    }
    return !empty && lo <= hi;
  }

 private:
  struct Walker {
    int64_t q, r, d, dq, dr;
    void step() {
      r += dr;
      int64_t carry = r >= d ? 1 : 0;  // branch-free: the carry is data dependent
      q += dq + carry;
      r -= d & -carry;
    }
  };
  static void split(int64_t n, int64_t d, int64_t& q, int64_t& r) {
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
  }
  Walker lefts_[4], rights_[4];
  int nl_ = 0, nr_ = 0;
  int64_t flatK_[4], flatStep_[4], flatBias_[4];
  int flats_ = 0;
};

}  // namespace

// Converts straight-alpha pixels in place; a channel of 200 at alpha 128 becomes 100. Run it once
// per image, because a second pass would darken translucent pixels again.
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

  const Planes planes = Planes::over(p, x, y, tex);
  if (n == 4 && !planes.holds(*p[3], x[3] - x[0], y[3] - y[0], tex)) return false;
  EdgeWalk walk(e, n, row0);
  for (int row = row0; row <= row1; ++row) {
    int64_t lo = colMin, hi = colMax;
    if (walk.next(lo, hi)) planes.fillRow(t.pixels + static_cast<size_t>(row) * static_cast<size_t>(t.pitch), row,
                                          static_cast<int>(lo), static_cast<int>(hi), tex);
  }
  return true;
}

}  // namespace ink
