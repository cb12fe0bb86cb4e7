/*
 * Adds vertices and triangles to a GeometryBuffer for discs, rings, strokes and polygons, with
 * solid inner rims and faded outer rims, so that interpolation between them draws the soft edge.
 * Discs, rings and strokes take both extents from feather, while polygons offset their outline by
 * half a pixel. A stroke is a chain of cross-sections: section adds the vertices, connect bridges
 * two of them, join turns them round a bend, and cap rounds an open end on the body's own indices.
 * stroke and polygon first drop near-duplicate points into shared scratch vectors, so one instance
 * cannot run two such calls at once.
 */
#include "engine/render/ShapeTessellator.h"

#include <algorithm>
#include <cmath>

namespace ink {

namespace {

Vec2 perp(Vec2 d) { return {-d.y, d.x}; }

// An inscribed polygon of n sides is smaller than its circle; pushing its vertices out by this
// factor keeps the area, so small dots do not look thinner than they are.
float areaScale(int n, float radians) {
  // A polygon's area falls short of the circle's by sin(step) / step, hence the square root for a
  // length. Six sides give a step of 1.047 and a factor of about 1.10.
  float step = radians / static_cast<float>(n);
  return step > 1e-3f ? std::sqrt(step / std::sin(step)) : 1.0f;
}
Vec2 rotate(Vec2 v, float cs, float sn) { return {v.x * cs - v.y * sn, v.x * sn + v.y * cs}; }
constexpr float kMinSegmentPx = 1e-3f;

}  // namespace

int ShapeTessellator::arcSegments(float radiusPx, float radians) {
  radians = std::fabs(radians);
  // Tiny radii are kept away from the acos below, whose argument would drop under -1 once the
  // radius is less than half the tolerance.
  if (radiusPx <= kTolerancePx) return std::max(1, static_cast<int>(std::ceil(radians / 1.6f)));
  // A chord spanning step leaves a gap of r * (1 - cos(step / 2)), solved here for step. At radius
  // 10 the step is about 0.49, so a full circle takes 13 segments.
  float step = 2.0f * std::acos(1.0f - kTolerancePx / radiusPx);
  int n = static_cast<int>(std::ceil(radians / step));
  // The cap bounds the vertex count; full circles beyond a radius of roughly 4000 pixels therefore
  // exceed the tolerance.
  return std::clamp(n, 1, 256);
}

int ShapeTessellator::circleSegments(float radiusPx) { return std::max(6, arcSegments(radiusPx, 2.0f * kPi)); }

ShapeTessellator::Feather ShapeTessellator::feather(float h) {
  // A flat top of 2h-1 pixels with one-pixel ramps covers exactly 2h; thinner features
  // become a two-pixel tent whose height keeps the same total coverage.
  if (h >= 0.5f) return {h - 0.5f, h + 0.5f, 1.0f};
  // For h = 0.25 the tent is two pixels wide and 0.5 high, an area of 0.5, which equals 2h.
  return {0.0f, 1.0f, std::max(0.0f, 2.0f * h)};
}

void ShapeTessellator::circle(GeometryBuffer& out, Vec2 c, float r, Rgba8 color) {
  // Written as a negation so that NaN is rejected along with zero and negative radii.
  if (!(r > 0.0f)) return;
  Feather f = feather(r);
  Rgba8 solid = scaleAlpha(color, f.alpha), fade = transparentOf(color);
  int n = circleSegments(f.out);
  float step = 2.0f * kPi / static_cast<float>(n);
  float cs = std::cos(step), sn = std::sin(step);
  int center = out.add(c, solid);
  Vec2 dir{areaScale(n, 2.0f * kPi), 0.0f};
  int firstIn = -1, firstOut = -1, prevIn = -1, prevOut = -1;
  for (int k = 0; k < n; ++k) {
    // Without a solid core the centre vertex stands in for the whole inner rim, and the quads
    // below shrink to plain fan triangles.
    int in = f.in > 0.0f ? out.add(c + dir * f.in, solid) : center;
    int o = out.add(c + dir * f.out, fade);
    if (k == 0) {
      firstIn = in;
      firstOut = o;
    } else {
      if (f.in > 0.0f) out.tri(center, prevIn, in);
      out.quad(prevIn, prevOut, o, in);
    }
    prevIn = in;
    prevOut = o;
    dir = rotate(dir, cs, sn);
  }
  // The last wedge returns to the stored first vertices, so rounding built up by the repeated
  // rotation cannot leave a crack.
  if (f.in > 0.0f) out.tri(center, prevIn, firstIn);
  out.quad(prevIn, prevOut, firstOut, firstIn);
}

void ShapeTessellator::ring(GeometryBuffer& out, Vec2 c, float r, float width, Rgba8 color) {
  if (!(width > 0.0f) || !(r > 0.0f)) return;
  Feather f = feather(0.5f * width);
  // Once the inner fade would reach the centre there is no hole left to draw. Radius 2 with width
  // 4 has a faded extent of 2.5, so it becomes a disc of radius 4.
  if (r - f.out <= 0.0f) {
    circle(out, c, r + 0.5f * width, color);
    return;
  }
  Rgba8 solid = scaleAlpha(color, f.alpha), fade = transparentOf(color);
  int n = circleSegments(r + f.out);
  float step = 2.0f * kPi / static_cast<float>(n);
  float cs = std::cos(step), sn = std::sin(step);
  Vec2 dir{areaScale(n, 2.0f * kPi), 0.0f};
  // A thin ring has no flat top: its two solid rims share one vertex and the middle quad is left
  // out.
  bool band = f.in > 0.0f;
  int first[4] = {0, 0, 0, 0}, prev[4] = {0, 0, 0, 0};
  for (int k = 0; k <= n; ++k) {
    int cur[4];
    if (k == n) {
      std::copy(first, first + 4, cur);
    } else {
      cur[0] = out.add(c + dir * (r + f.out), fade);
      cur[1] = out.add(c + dir * (r + f.in), solid);
      cur[2] = band ? out.add(c + dir * (r - f.in), solid) : cur[1];
      cur[3] = out.add(c + dir * (r - f.out), fade);
    }
    if (k == 0) {
      std::copy(cur, cur + 4, first);
    } else {
      out.quad(prev[0], cur[0], cur[1], prev[1]);
      if (band) out.quad(prev[1], cur[1], cur[2], prev[2]);
      out.quad(prev[2], cur[2], cur[3], prev[3]);
    }
    std::copy(cur, cur + 4, prev);
    dir = rotate(dir, cs, sn);
  }
}

ShapeTessellator::Section ShapeTessellator::section(GeometryBuffer& out, Vec2 p, Vec2 n, const Feather& f,
                                                    Rgba8 c) const {
  Rgba8 solid = scaleAlpha(c, f.alpha), fade = transparentOf(c);
  Section s;
  s.outerL = out.add(p + n * f.out, fade);
  s.innerL = out.add(p + n * f.in, solid);
  s.innerR = f.in > 0.0f ? out.add(p - n * f.in, solid) : s.innerL;
  s.outerR = out.add(p - n * f.out, fade);
  return s;
}

void ShapeTessellator::connect(GeometryBuffer& out, const Section& a, const Section& b) const {
  out.quad(a.outerL, b.outerL, b.innerL, a.innerL);
  if (a.innerL != a.innerR) out.quad(a.innerL, b.innerL, b.innerR, a.innerR);
  out.quad(a.innerR, b.innerR, b.outerR, a.outerR);
}

void ShapeTessellator::cap(GeometryBuffer& out, Vec2 p, Vec2 from, int fromIn, int fromOut, int toIn, int toOut,
                           const Feather& f, Rgba8 c) {
  Rgba8 solid = scaleAlpha(c, f.alpha), fade = transparentOf(c);
  // At least two steps, so that one arc point lies off the body's end; a single step would leave
  // the cap flat.
  int n = std::max(2, arcSegments(f.out, kPi));
  float step = kPi / static_cast<float>(n);
  float cs = std::cos(step), sn = std::sin(step);
  bool solidFan = f.in > 0.0f;
  int center = solidFan ? out.add(p, solid) : fromIn;
  int prevIn = fromIn, prevOut = fromOut;
  // Interior arc points pushed out to keep the half-disc's area (the ends stay on the body).
  Vec2 dir = from * areaScale(n, kPi);
  for (int k = 1; k <= n; ++k) {
    dir = rotate(dir, cs, sn);
    int in = toIn, o = toOut;
    // The final step keeps the body's existing vertices, so cap and body share an edge exactly.
    if (k < n) {
      in = solidFan ? out.add(p + dir * f.in, solid) : center;
      o = out.add(p + dir * f.out, fade);
    }
    if (solidFan) {
      out.tri(center, prevIn, in);
      out.quad(prevIn, prevOut, o, in);
    } else {
      out.tri(center, prevOut, o);
    }
    prevIn = in;
    prevOut = o;
  }
}

ShapeTessellator::Section ShapeTessellator::join(GeometryBuffer& out, Vec2 p, Vec2 a, Vec2 b, const Feather& f, Rgba8 c,
                                                 const Section* previous, Section* firstOut) {
  // Signed turn from a to b. arcSegments takes its magnitude, while step keeps the sign and so the
  // direction of the sweep.
  float angle = std::atan2(cross(a, b), dot(a, b));
  Section s = section(out, p, a, f, c);
  if (previous) connect(out, *previous, s);
  if (firstOut) *firstOut = s;
  if (std::fabs(angle) < 1e-3f) return s;
  int n = arcSegments(f.out, angle);
  float step = angle / static_cast<float>(n);
  float cs = std::cos(step), sn = std::sin(step);
  Vec2 dir = a;
  for (int k = 1; k <= n; ++k) {
    // The last section uses b itself, not the rotated value, so the next segment starts on its
    // exact normal.
    dir = k == n ? b : rotate(dir, cs, sn);
    Section next = section(out, p, dir, f, c);
    connect(out, s, next);
    s = next;
  }
  return s;
}

void ShapeTessellator::stroke(GeometryBuffer& out, std::span<const Vec2> in, float width, Rgba8 color, bool closed) {
  const float w[1] = {width};
  const Rgba8 c[1] = {color};
  stroke(out, in, w, c, closed);
}

void ShapeTessellator::stroke(GeometryBuffer& out, std::span<const Vec2> in, std::span<const float> widths,
                              std::span<const Rgba8> colors, bool closed) {
  if (in.empty() || widths.empty() || colors.empty()) return;
  points_.clear();
  colors_.clear();
  feathers_.clear();
  // A list shorter than the points repeats its last entry, which is how one width or colour serves
  // the whole stroke.
  auto at = [](auto span, size_t i) { return span[std::min(i, span.size() - 1)]; };
  for (size_t i = 0; i < in.size(); ++i) {
    // Too short a segment gives no reliable direction for the normals. The earlier point wins,
    // with its width and colour; i still counts input points, so later entries stay matched.
    if (!points_.empty() && distance(points_.back(), in[i]) <= kMinSegmentPx) continue;
    points_.push_back(in[i]);
    colors_.push_back(at(colors, i));
    feathers_.push_back(feather(0.5f * std::max(0.0f, at(widths, i))));
  }
  if (closed && points_.size() > 2 && distance(points_.front(), points_.back()) <= kMinSegmentPx) {
    points_.pop_back();
    colors_.pop_back();
    feathers_.pop_back();
  }
  size_t n = points_.size();
  // A single point, or several that merged into one, becomes a round dot as wide as the stroke.
  if (n == 1) {
    circle(out, points_[0], 0.5f * std::max(0.0f, at(widths, 0)), colors_[0]);
    return;
  }
  // Closing two points would only run back over the same segment, so they are drawn as an open
  // line with caps.
  if (n == 2) closed = false;
  auto dirAt = [&](size_t i) { return (points_[(i + 1) % n] - points_[i]).normalized(); };

  if (closed) {
    Section first{}, last{};
    for (size_t i = 0; i < n; ++i) {
      // The first corner has no predecessor yet; its opening section is saved in first, and the
      // closing connect after the loop joins the last corner to it.
      Section s0 = join(out, points_[i], perp(dirAt((i + n - 1) % n)), perp(dirAt(i)), feathers_[i], colors_[i],
                        i == 0 ? nullptr : &last, i == 0 ? &first : nullptr);
      last = s0;
    }
    connect(out, last, first);
    return;
  }

  Vec2 n0 = perp(dirAt(0));
  Section s = section(out, points_[0], n0, feathers_[0], colors_[0]);
  cap(out, points_[0], n0, s.innerL, s.outerL, s.innerR, s.outerR, feathers_[0], colors_[0]);
  for (size_t i = 1; i + 1 < n; ++i) {
    s = join(out, points_[i], perp(dirAt(i - 1)), perp(dirAt(i)), feathers_[i], colors_[i], &s);
  }
  Vec2 ne = perp(dirAt(n - 2));
  const Feather& fe = feathers_[n - 1];
  Section e = section(out, points_[n - 1], ne, fe, colors_[n - 1]);
  connect(out, s, e);
  // cap always turns by positive angles, which from the left normal leads backwards. The end cap
  // therefore starts at the right side, with the indices swapped, to bulge forwards.
  cap(out, points_[n - 1], -ne, e.innerR, e.outerR, e.innerL, e.outerL, fe, colors_[n - 1]);
}

void ShapeTessellator::polygon(GeometryBuffer& out, std::span<const Vec2> in, std::span<const Rgba8> colors) {
  if (colors.empty()) return;
  points_.clear();
  colors_.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (!points_.empty() && distance(points_.back(), in[i]) <= kMinSegmentPx) continue;
    points_.push_back(in[i]);
    colors_.push_back(colors.size() == 1 ? colors[0] : colors[std::min(i, colors.size() - 1)]);
  }
  while (points_.size() > 2 && distance(points_.front(), points_.back()) <= kMinSegmentPx) {
    points_.pop_back();
    colors_.pop_back();
  }
  size_t n = points_.size();
  if (n < 3) return;
  float area = PolygonTriangulator::signedArea(points_);
  // Outlines that enclose practically nothing are dropped, since their winding, and with it the
  // outward side, is not dependable.
  if (std::fabs(area) < 1e-4f) return;
  float side = area > 0.0f ? 1.0f : -1.0f;

  int base = out.vertexCount();  // inner vertex i is base + 2i, outer base + 2i + 1
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = points_[i];
    Vec2 dp = (p - points_[(i + n - 1) % n]).normalized();
    Vec2 dn = (points_[(i + 1) % n] - p).normalized();
    Vec2 np = Vec2{dp.y, -dp.x} * side, nn = Vec2{dn.y, -dn.x} * side;
    // Dividing by 1 + dot puts both offset edges at the full distance: a right angle gives a miter
    // of (1, 1) in size. The floor of 0.125 limits the miter to length 4, so sharp tips move at
    // most 2 pixels.
    float denom = std::max(1.0f + dot(np, nn), 0.125f);
    Vec2 miter = (np + nn) / denom;
    // Inner before outer, with nothing else added in between: the index arithmetic below depends
    // on this alternation.
    out.add(p - miter * 0.5f, colors_[i]);
    out.add(p + miter * 0.5f, transparentOf(colors_[i]));
  }
  triangles_.clear();
  // Triangulation runs on the original outline, and its point indices are then mapped to the inset
  // vertices.
  triangulator_.triangulate(points_, triangles_);
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    out.tri(base + 2 * triangles_[t], base + 2 * triangles_[t + 1], base + 2 * triangles_[t + 2]);
  }
  for (size_t i = 0; i < n; ++i) {
    int a = base + 2 * static_cast<int>(i), b = base + 2 * static_cast<int>((i + 1) % n);
    out.quad(a, b, b + 1, a + 1);
  }
}

}  // namespace ink
