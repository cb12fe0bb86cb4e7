#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderTestSupport.h"

namespace ink {
namespace {

using test::colorDistance;

const Color kBackground = Color::white();
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 0.6f, 0, 1};

SdlCanvasConfig fixtureConfig(bool ownRasterizer) {
  SdlCanvasConfig c;
  c.spriteRoot = test::renderFixtures() + "/sprites";
  c.ownRasterizer = ownRasterizer;
  return c;
}

// Every case runs twice: untextured batches filled by SDL's software geometry and by ours.
class SdlCanvasShapes : public ::testing::TestWithParam<bool> {
 protected:
  OffscreenTarget target{200, 200, fixtureConfig(GetParam())};
  SdlCanvas& canvas = target.canvas();
  void SetUp() override {
    ASSERT_TRUE(target.valid());
    canvas.beginFrame();
    canvas.clear(kBackground);
  }
  bool near(int x, int y, Color c, float tol = 0.05f) { return colorDistance(target.pixel(x, y), c) < tol; }
};

TEST_P(SdlCanvasShapes, FilledShapesCoverTheirInsideOnly) {
  canvas.circle({50, 50}, 20, kRed);
  // Concave L: the notch at the top right must stay empty.
  const Vec2 ell[] = {{110, 10}, {190, 10}, {190, 30}, {130, 30}, {130, 90}, {110, 90}};
  canvas.polygon(ell, kBlue);
  canvas.line({20, 185}, {180, 185}, 10, kGreen);
  canvas.ring({150, 140}, 30, 6, kRed);
  canvas.endFrame();
  target.savePng(test::renderOutput(GetParam() ? "shapes_own.png" : "shapes_sdl.png"));

  struct Probe {
    int x, y;
    Color expected;
  } probes[] = {
      {50, 50, kRed},     {50, 33, kRed},          {50, 25, kBackground},   {75, 50, kBackground},
      {120, 20, kBlue},   {185, 20, kBlue},        {120, 80, kBlue},        {160, 60, kBackground},
      {100, 185, kGreen}, {100, 193, kBackground}, {16, 185, kGreen},       {13, 185, kBackground},
      {150, 110, kRed},   {150, 140, kBackground}, {150, 103, kBackground},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(p.x, p.y, p.expected)) << "at " << p.x << "," << p.y;
  }
}

TEST_P(SdlCanvasShapes, EdgesAreAntialiased) {
  // The circle's edge passes through pixel centres on the row through its centre: those get
  // about half coverage, and a row across the edge shows a soft ramp rather than a step.
  canvas.circle({100.5f, 100.5f}, 40.0f, Color::black());
  canvas.endFrame();
  Color edge = target.pixel(140, 100);
  EXPECT_GT(edge.r, 0.3f);
  EXPECT_LT(edge.r, 0.7f);
  int partial = 0;
  for (int x = 130; x < 150; ++x) {
    float v = target.pixel(x, 100).r;
    if (v > 0.05f && v < 0.95f) ++partial;
  }
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 3);
}

TEST_P(SdlCanvasShapes, CoverageMatchesTheTrueArea) {
  if (!GetParam()) GTEST_SKIP() << "SDL's software geometry drops sub-pixel slivers";
  // Summed white over black equals the shape's area when the feathered edge is unbiased,
  // including lines thinner than a pixel.
  struct Case {
    const char* name;
    float area;
    void (*draw)(Canvas&);
  } cases[] = {
      {"circle r 20", kPi * 400,
       [](Canvas& c) {
         c.circle({100.3f, 99.6f}, 20, Color::white());
       }},
      {"circle r 2.5", kPi * 6.25f,
       [](Canvas& c) {
         c.circle({50.5f, 50.5f}, 2.5f, Color::white());
       }},
      {"line w 6", 6 * 100 + kPi * 9,
       [](Canvas& c) {
         c.line({40, 60}, {120, 120}, 6, Color::white());
       }},
      {"hairline w 0.5", 0.5f * 100 + kPi * 0.0625f,
       [](Canvas& c) {
         c.line({30, 30}, {130, 30.4f}, 0.5f, Color::white());
       }},
      {"ring", kPi * (30 * 30 - 24 * 24),
       [](Canvas& c) {
         c.ring({100, 100}, 27, 6, Color::white());
       }},
      {"triangle", 0.5f * 120 * 90,
       [](Canvas& c) {
         const Vec2 t[] = {{20.2f, 150.7f}, {140.2f, 150.7f}, {20.2f, 60.7f}};
         c.polygon(t, Color::white());
       }},
  };
  for (const Case& k : cases) {
    canvas.clear(Color::black());
    k.draw(canvas);
    canvas.endFrame();
    double sum = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) sum += target.pixel(x, y).r;
    EXPECT_NEAR(sum, k.area, k.area * 0.03 + 1.5) << k.name;
  }
}

TEST_P(SdlCanvasShapes, GradientInterpolatesBetweenVertexColours) {
  const Vec2 quad[] = {{10, 10}, {190, 10}, {190, 190}, {10, 190}};
  const Color colors[] = {kRed, kBlue, kBlue, kRed};
  canvas.polygonGradient(quad, colors);
  canvas.endFrame();
  EXPECT_TRUE(near(12, 100, kRed, 0.1f));
  EXPECT_TRUE(near(188, 100, kBlue, 0.1f));
  Color mid = target.pixel(100, 100);
  EXPECT_NEAR(mid.r, 0.5f, 0.06f);
  EXPECT_NEAR(mid.b, 0.5f, 0.06f);
}

TEST_P(SdlCanvasShapes, WorldViewFlipsYAndScalesWidths) {
  // 20 px per unit, y up, origin at the bottom-left.
  canvas.setView(Affine{20, 0, 0, -20, 0, 200});
  canvas.circle({2, 2}, 0.5f, kRed);         // pixel centre (40, 160), radius 10
  canvas.line({5, 8}, {9, 8}, 0.5f, kBlue);  // y = 40 px, 10 px thick
  canvas.endFrame();
  EXPECT_TRUE(near(40, 160, kRed));
  EXPECT_TRUE(near(40, 40, kBackground));
  EXPECT_TRUE(near(140, 40, kBlue));
  EXPECT_TRUE(near(140, 47, kBackground));
}

TEST_P(SdlCanvasShapes, ShapesShareOneDrawCallUntilTheTextureChanges) {
  for (int i = 0; i < 50; ++i) {
    canvas.circle({float(i * 4), 20}, 3, kRed);
    canvas.line({0, float(i)}, {100, float(i)}, 2, kBlue);
  }
  const Vec2 tri[] = {{0, 0}, {50, 0}, {0, 50}};
  canvas.polygon(tri, kGreen);
  canvas.endFrame();
  EXPECT_EQ(canvas.drawCalls(), 1);

  canvas.beginFrame();
  SpriteId sq = canvas.findSprite("square");
  ASSERT_NE(sq, kNoSprite);
  canvas.circle({10, 10}, 3, kRed);
  canvas.sprite(sq, Affine::translate({50, 50}));
  canvas.sprite(sq, Affine::translate({80, 50}));  // same atlas page: same batch
  canvas.circle({150, 150}, 10, kRed);
  canvas.endFrame();
  // Through a renderer's textures, shapes draw from the page's white texels: one batch. Our
  // rasteriser fills shapes and images apart.
  EXPECT_EQ(canvas.drawCalls(), GetParam() ? 3 : 1);
  EXPECT_TRUE(near(150, 150, kRed)) << "a shape drawn from the white texels keeps its colour";
  EXPECT_TRUE(near(10, 10, kRed));
}

TEST_P(SdlCanvasShapes, VaryingPolylineNarrowsAndFadesWithoutBeadsAtJoints) {
  // A translucent trail: wide and opaque at its head, thin and clear at its tail.
  std::vector<Vec2> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  for (int i = 0; i <= 8; ++i) {
    pts.push_back({20.0f + i * 20, 100});
    widths.push_back(20.0f - i * 2);
    colors.push_back(Color{1, 0, 0, 0.5f});
  }
  canvas.polylineVarying(pts, widths, colors);
  canvas.endFrame();
  target.savePng(test::renderOutput(GetParam() ? "trail_own.png" : "trail_sdl.png"));
  // Same translucency at a joint and between joints (separate lines would double it at joints).
  Color joint = target.pixel(60, 100), between = target.pixel(70, 100);
  EXPECT_NEAR(joint.g, between.g, 0.03f);
  EXPECT_NEAR(joint.g, 0.5f, 0.04f);
  // Width follows the points: 16 px wide at x = 60, 6 px at x = 160.
  EXPECT_TRUE(near(60, 106, {1, 0.5f, 0.5f, 1}, 0.12f));
  EXPECT_TRUE(near(160, 106, kBackground));
  EXPECT_TRUE(near(160, 101, {1, 0.5f, 0.5f, 1}, 0.12f));

  // Colours blend along the trail.
  canvas.clear(kBackground);
  const Vec2 two[] = {{20, 50}, {180, 50}};
  const float w[] = {10};
  const Color c[] = {kRed, kBlue};
  canvas.polylineVarying(two, w, c);
  canvas.endFrame();
  Color mid = target.pixel(100, 50);
  EXPECT_NEAR(mid.r, 0.5f, 0.06f);
  EXPECT_NEAR(mid.b, 0.5f, 0.06f);
}

TEST_P(SdlCanvasShapes, DrawOrderIsCallOrder) {
  canvas.circle({100, 100}, 30, kRed);
  canvas.circle({100, 100}, 10, kBlue);
  canvas.endFrame();
  EXPECT_TRUE(near(100, 100, kBlue));
  EXPECT_TRUE(near(100, 80, kRed));
}

TEST_P(SdlCanvasShapes, PngIsWrittenAndReadsBackTheSamePixels) {
  canvas.circle({60, 60}, 30, kRed);
  const Vec2 tri[] = {{120, 20}, {190, 20}, {155, 90}};
  canvas.polygon(tri, kBlue);
  canvas.endFrame();
  std::string path = test::renderOutput("shapes_roundtrip-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(target.savePng(path));
  auto img = PngImage::load(path);
  ASSERT_TRUE(img.has_value());
  ASSERT_EQ(img->width(), 200);
  ASSERT_EQ(img->height(), 200);
  for (auto [x, y] : {std::pair{60, 60}, {155, 40}, {10, 190}, {89, 60}}) {
    EXPECT_LT(colorDistance(img->pixel(x, y), target.pixel(x, y)), 0.01f) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Rasterizers, SdlCanvasShapes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Own" : "Sdl"; });

}  // namespace
}  // namespace ink
