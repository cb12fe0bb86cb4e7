#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/SoftwareRasterizer.h"

namespace ink {
namespace {

struct Image {
  int w, h;
  std::vector<uint32_t> px;
  Image(int pw, int ph, uint32_t fill = 0xff000000u) : w(pw), h(ph), px(size_t(pw) * ph, fill) {}
  PixelTarget target() { return {px.data(), w, w, h}; }
  int red(int x, int y) const { return (px[size_t(y) * w + x] >> 16) & 255; }
  int green(int x, int y) const { return (px[size_t(y) * w + x] >> 8) & 255; }
  int blue(int x, int y) const { return px[size_t(y) * w + x] & 255; }
};

RenderVertex vtx(float x, float y, Rgba8 c) { return {x, y, c, 0, 0}; }

TEST(SoftwareRasterizer, TrianglesSharingEdgesNeverBlendTwice) {
  // A fan of half-transparent red triangles around an off-grid centre, with diagonal edges
  // passing exactly through pixel centres: every covered pixel is blended exactly once.
  Image img(64, 64);
  GeometryBuffer fan;
  const Rgba8 half{255, 0, 0, 128};
  int c = fan.add({32.5f, 32.5f}, half);
  const Vec2 rim[] = {{4.5f, 4.5f},   {32.5f, 2},  {60.5f, 4.5f}, {62, 32.5f},
                      {60.5f, 60.5f}, {32.5f, 62}, {4.5f, 60.5f}, {2, 32.5f}};
  for (Vec2 p : rim) fan.add(p, half);
  for (int i = 0; i < 8; ++i) fan.tri(c, 1 + i, 1 + (i + 1) % 8);
  SoftwareRasterizer().draw(fan, img.target());
  for (int y = 6; y < 58; ++y)
    for (int x = 6; x < 58; ++x) ASSERT_EQ(img.red(x, y), 128) << x << "," << y;
  EXPECT_EQ(img.red(0, 0), 0);
}

TEST(SoftwareRasterizer, QuadsFillAsTheirTwoTriangles) {
  // A batch quad a-b-c-d (a-b-c, a-c-d) filled as one must give what its two triangles give:
  // the same pixels, none twice along the diagonal, the same colours within a level. Quads
  // that are not convex or not planar in colour are drawn as the two triangles.
  const Rgba8 solid{40, 200, 90, 230}, fade{40, 200, 90, 0}, other{200, 30, 30, 160};
  struct Case {
    const char* what;
    Vec2 p[4];
    Rgba8 c[4];
    bool exact;  // drawn as triangles either way
  } cases[] = {
      {"a feather strip (parallelogram, alpha ramp)", {{3.25f, 5.125f}, {40.75f, 20.25f}, {39.25f, 24.125f}, {1.75f, 9.0f}},
       {fade, fade, solid, solid}, false},
      {"the other winding", {{1.75f, 9.0f}, {39.25f, 24.125f}, {40.75f, 20.25f}, {3.25f, 5.125f}}, {solid, solid, fade, fade},
       false},
      {"a rectangle on whole pixels", {{4, 4}, {30, 4}, {30, 20}, {4, 20}}, {other, other, other, other}, false},
      {"a trapezoid ramp (not planar)", {{2, 2}, {40, 2}, {30, 12}, {12, 12}}, {fade, fade, solid, solid}, true},
      {"not convex", {{2, 2}, {40, 2}, {10, 6}, {2, 30}}, {solid, other, solid, other}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Image asQuad(48, 32, 0x80406080u), asTriangles(48, 32, 0x80406080u);
    GeometryBuffer quad;
    for (int i = 0; i < 4; ++i) quad.add(k.p[i], k.c[i]);
    quad.quad(0, 1, 2, 3);
    SoftwareRasterizer r;
    r.draw(quad, asQuad.target());
    const auto& v = quad.vertices;
    r.triangle(v[0], v[1], v[2], asTriangles.target());
    r.triangle(v[0], v[2], v[3], asTriangles.target());
    for (size_t i = 0; i < asQuad.px.size(); ++i) {
      const uint32_t a = asQuad.px[i], b = asTriangles.px[i];
      if (k.exact) {
        ASSERT_EQ(a, b) << "pixel " << i;
      }
      for (int shift = 0; shift < 32; shift += 8)
        ASSERT_LE(std::abs(int((a >> shift) & 255u) - int((b >> shift) & 255u)), 1) << "pixel " << i;
    }
  }
}

TEST(SoftwareRasterizer, CoversPixelCentresInsideOnly) {
  struct Case {
    Vec2 a, b, c;
    int expectedPixels;
  } cases[] = {
      // Centres exactly on the hypotenuse belong to the neighbour across it (right edges).
      {{0, 0}, {10, 0}, {0, 10}, 45},
      {{2, 2}, {12, 12}, {2, 12}, 45},                // the other winding, interior on the other side
      {{0.2f, 0.2f}, {0.4f, 0.2f}, {0.2f, 0.4f}, 0},  // misses every centre
      {{-20, -20}, {100, -20}, {-20, 100}, 32 * 32},  // clipped to the image
  };
  for (const Case& k : cases) {
    Image img(32, 32);
    SoftwareRasterizer().triangle(vtx(k.a.x, k.a.y, {0, 255, 0, 255}), vtx(k.b.x, k.b.y, {0, 255, 0, 255}),
                                  vtx(k.c.x, k.c.y, {0, 255, 0, 255}), img.target());
    int n = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) n += img.green(x, y) == 255 ? 1 : 0;
    EXPECT_EQ(n, k.expectedPixels) << k.a.x << "," << k.a.y;
  }
}

TEST(SoftwareRasterizer, InterpolatesColourAndAlphaAtPixelCentres) {
  Image img(100, 100);
  SoftwareRasterizer().triangle(vtx(10, 10, {255, 0, 0, 255}), vtx(90, 10, {0, 255, 0, 255}),
                                vtx(10, 90, {0, 0, 255, 255}), img.target());
  // At (40.5, 40.5): weights green 0.381, blue 0.381, red 0.2375.
  EXPECT_NEAR(img.red(40, 40), 61, 1);
  EXPECT_NEAR(img.green(40, 40), 97, 1);
  EXPECT_NEAR(img.blue(40, 40), 97, 1);

  // Alpha ramp from opaque white to transparent white over black: grey levels follow it.
  Image ramp(100, 10);
  GeometryBuffer quad;
  int a = quad.add({0, 0}, {255, 255, 255, 255}), b = quad.add({100, 0}, {255, 255, 255, 0});
  int c = quad.add({100, 10}, {255, 255, 255, 0}), d = quad.add({0, 10}, {255, 255, 255, 255});
  quad.quad(a, b, c, d);
  SoftwareRasterizer().draw(quad, ramp.target());
  EXPECT_NEAR(ramp.red(0, 5), 254, 2);
  EXPECT_NEAR(ramp.red(25, 5), 190, 2);
  EXPECT_NEAR(ramp.red(75, 5), 63, 2);
  EXPECT_NEAR(ramp.red(99, 5), 1, 2);
}

TEST(SoftwareRasterizer, IgnoresDegenerateAndNonFiniteInput) {
  Image img(16, 16);
  SoftwareRasterizer r;
  const Rgba8 w{255, 255, 255, 255};
  r.triangle(vtx(1, 1, w), vtx(8, 8, w), vtx(15, 15, w), img.target());  // zero area
  r.triangle(vtx(1, 1, w), vtx(NAN, 8, w), vtx(15, 1, w), img.target());
  r.triangle(vtx(1, 1, w), vtx(INFINITY, 8, w), vtx(15, 1, w), img.target());
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(img.red(x, y), 0) << x << "," << y;
  // Far-away vertices are clamped, not overflowed: the visible part is still filled.
  r.triangle(vtx(-1e9f, -1e9f, w), vtx(1e9f, -1e9f, w), vtx(0, 1e9f, w), img.target());
  EXPECT_EQ(img.red(8, 8), 255);
}

}  // namespace
}  // namespace ink
