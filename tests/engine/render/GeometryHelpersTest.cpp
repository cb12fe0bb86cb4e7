/*
 * Checks the geometry code under the renderer without opening a window: triangulated outlines,
 * circle and stroke tessellation, sizes read from SVG headers and rectangle packing. Most tests
 * compare results with properties worked out independently, such as area, distance or separation,
 * so they don't depend on the exact vertices or positions chosen. Each test makes its own inputs,
 * and the pseudo-random ones come from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/PolygonTriangulator.h"
#include "engine/render/ShapeTessellator.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/SvgHeader.h"

namespace ink {
namespace {

// Even-odd test: a ray from p towards larger x flips the answer at each edge it crosses. The
// strict comparison of both ends skips horizontal edges, so the division never meets a zero
// height, and counts a shared vertex once. Points exactly on an edge may come out either way.
bool pointInPolygon(Vec2 p, const std::vector<Vec2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
      in = !in;
    }
  }
  return in;
}

TEST(PolygonTriangulator, CoversConvexAndConcaveOutlinesExactly) {
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 2.0f : 5.0f, a = i * kPi / 5;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  std::vector<Vec2> comb = {{0, 0}, {9, 0}, {9, 4}, {8, 4}, {8, 1}, {7, 1}, {7, 4}, {6, 4}, {6, 1}, {5, 1},
                            {5, 4}, {4, 4}, {4, 1}, {3, 1}, {3, 4}, {2, 4}, {2, 1}, {1, 1}, {1, 4}, {0, 4}};
  struct Case {
    const char* name;
    std::vector<Vec2> pts;
  } cases[] = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"clockwise L", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}},
      {"star", star},
      {"comb", comb},
      {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}},
  };
  PolygonTriangulator tri;
  for (const Case& c : cases) {
    std::vector<int> out;
    EXPECT_TRUE(tri.triangulate(c.pts, out)) << c.name;
    // A simple outline of n points gives n - 2 triangles, collinear points included: the comb's 20
    // points make 18 triangles, or 54 indices.
    ASSERT_EQ(out.size(), 3 * (c.pts.size() - 2)) << c.name;
    float area = 0;
    for (size_t t = 0; t < out.size(); t += 3) {
      Vec2 a = c.pts[out[t]], b = c.pts[out[t + 1]], d = c.pts[out[t + 2]];
      // Absolute areas, so triangles of opposite winding can't cancel out and hide an error.
      area += std::fabs(cross(b - a, d - a)) * 0.5f;
      float twice = std::fabs(cross(b - a, d - a));
      // A triangle of collinear points, such as (0,0), (1,0), (2,0), has its centre on the
      // outline, where the inside test is undecided.
      if (twice > 1e-6f) {
        EXPECT_TRUE(pointInPolygon((a + b + d) / 3.0f, c.pts)) << c.name << " triangle " << t / 3;
      }
    }
    // Overlaps or gaps would shift the sum. The clockwise L, for example, must total 3 + 2 = 5.
    EXPECT_NEAR(area, std::fabs(PolygonTriangulator::signedArea(c.pts)), 1e-3f) << c.name;
  }
}

TEST(ShapeTessellator, SegmentCountsFollowThePixelRadius) {
  struct Case {
    float radius;
    int min, max;
  } cases[] = {{1, 6, 6}, {4, 8, 10}, {16, 14, 18}, {100, 36, 46}, {5000, 256, 256}};
  int previous = 0;
  for (const Case& c : cases) {
    int n = ShapeTessellator::circleSegments(c.radius);
    EXPECT_GE(n, c.min) << c.radius;
    EXPECT_LE(n, c.max) << c.radius;
    EXPECT_GE(n, previous);
    previous = n;
    // The polygon stays within the tolerance of the true circle (when not capped).
    if (n < 256) {
      // The largest gap between a chord and its arc, at the chord's middle. Radius 1 with 6
      // segments gives 1 - cos(30°), about 0.13 pixels.
      float sagitta = c.radius * (1 - std::cos(kPi / n));
      EXPECT_LE(sagitta, ShapeTessellator::kTolerancePx + 1e-4f) << c.radius;
    }
  }
}

TEST(ShapeTessellator, StrokesStayWithinTheirWidthPlusTheFeather) {
  GeometryBuffer out;
  ShapeTessellator t;
  const Vec2 pts[] = {{10, 10}, {60, 10}, {60, 50}, {20, 40}};
  t.stroke(out, pts, 8, {0, 0, 0, 255}, false);
  ASSERT_FALSE(out.empty());
  // Every vertex is within half width + one feather pixel of the centre line (round parts are
  // pushed out a few per cent to keep their area).
  for (const RenderVertex& v : out.vertices) {
    float best = 1e9f;
    for (int i = 0; i + 1 < 4; ++i) {
      Vec2 a = pts[i], b = pts[i + 1], p{v.x, v.y};
      // Clamping measures to the segment itself, not to the endless line through it.
      float s = std::clamp(dot(p - a, b - a) / (b - a).lengthSquared(), 0.0f, 1.0f);
      best = std::min(best, distance(p, a + (b - a) * s));
    }
    // Half of width 8 is 4, and half the feather adds 0.5; the 5% allowance brings the limit to
    // 4.725.
    EXPECT_LE(best, 4.5f * 1.05f);
  }
  // On a straight line the faded edge sits exactly one feather pixel outside the solid part.
  GeometryBuffer straight;
  const Vec2 ab[] = {{10, 10}, {50, 10}};
  t.stroke(straight, ab, 8, {0, 0, 0, 255}, false);
  for (const RenderVertex& v : straight.vertices) {
    float d = distance({v.x, v.y}, {std::clamp(v.x, 10.0f, 50.0f), 10});
    if (v.x < 10.0f || v.x > 50.0f) continue;  // the caps
    // The one-pixel feather straddles the nominal edge at 4: transparent vertices lie at 4.5 and
    // solid ones at 3.5. Vertices on the centre line are left out.
    if (v.color.a == 0) {
      EXPECT_NEAR(d, 4.5f, 1e-3f);
    } else if (d > 0.01f) {
      EXPECT_NEAR(d, 3.5f, 1e-3f);
    }
  }
  // Degenerate input: nothing, or a dot for a single point.
  GeometryBuffer none;
  t.stroke(none, std::span<const Vec2>{}, 8, {0, 0, 0, 255}, false);
  EXPECT_TRUE(none.empty());
  const Vec2 same[] = {{5, 5}, {5, 5}};
  t.stroke(none, same, 8, {0, 0, 0, 255}, false);
  EXPECT_FALSE(none.empty());
}

// Lengths become pixels at 96 per inch, so 2in is 192 and 72pt is 96. Percentages fall back to the
// viewBox, and a missing height follows its ratio: 40 * 10 / 20 = 20. Tags inside comments and
// longer names such as svgx don't count.
TEST(SvgHeader, ReadsSizeFromWidthHeightOrViewBox) {
  struct Case {
    const char* doc;
    float w, h;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)", 120, 80},
      {R"(<?xml version="1.0"?><svg width='2in' height='72pt' viewBox="0 0 10 10">)", 192, 96},
      {R"(<svg viewBox="0 0 300 150" xmlns="http://www.w3.org/2000/svg">)", 300, 150},
      {R"(<svg width="100%" height="100%" viewBox="-5,-5,50,25">)", 50, 25},
      {R"(<svg width="40" viewBox="0 0 20 10">)", 40, 20},
      {"<!-- <svg width=\"1\" height=\"1\"> -->\n<svgx/><svg\nheight=\"30\"\nwidth=\"60px\">", 60, 30},
  };
  for (const Case& c : cases) {
    auto size = svgPixelSize(c.doc);
    ASSERT_TRUE(size.has_value()) << c.doc;
    EXPECT_NEAR(size->x, c.w, 0.01f) << c.doc;
    EXPECT_NEAR(size->y, c.h, 0.01f) << c.doc;
  }
  EXPECT_FALSE(svgPixelSize("<html></html>").has_value());
  // With no viewBox there is no ratio to derive the height from.
  EXPECT_FALSE(svgPixelSize("<svg width=\"10\">").has_value());
  // Digits that overflow a float give no size rather than an infinite one.
  const std::string huge(60, '5');
  EXPECT_FALSE(svgPixelSize("<svg width=\"110\" height=\"" + huge + "\">").has_value());
  EXPECT_FALSE(svgPixelSize("<svg viewBox=\"0 0 1e39 10\">").has_value());
  // The width fits a float here, but the height derived from it overflows.
  EXPECT_FALSE(svgPixelSize("<svg width=\"3e38\" viewBox=\"0 0 1e-30 10\">").has_value());
}

TEST(ShelfPacker, PlacementsNeverOverlapAndKeepThePadding) {
  ShelfPacker packer(256, 256, 2);
  struct Placed {
    int x, y, w, h;
  };
  std::vector<Placed> placed;
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps by definition, so the sequence repeats on every run. The shift drops
  // the low bits, which vary least in such a generator. Sides come out as 4 to 63.
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int i = 0; i < 200; ++i) {
    int w = 4 + static_cast<int>(next() % 60), h = 4 + static_cast<int>(next() % 60);
    int x, y;
    // A refusal doesn't end the loop, since a later, smaller rectangle may still fit.
    if (!packer.insert(w, h, x, y)) continue;
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + w + 2, 256);
    EXPECT_LE(y + h + 2, 256);
    for (const Placed& p : placed) {
      // Two rectangles are apart when the 2-pixel gap holds along at least one axis.
      bool apart = x + w + 2 <= p.x || p.x + p.w + 2 <= x || y + h + 2 <= p.y || p.y + p.h + 2 <= y;
      ASSERT_TRUE(apart) << i;
    }
    placed.push_back({x, y, w, h});
  }
  // Keeps the loop from passing merely because nearly every insert was refused.
  EXPECT_GT(placed.size(), 20u);
  int x, y;
  EXPECT_FALSE(packer.insert(300, 10, x, y));
}

}  // namespace
}  // namespace ink
