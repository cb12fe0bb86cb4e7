#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTestSupport.h"

namespace ink {
namespace {

using test::colorDistance;

// Runs with our software fill and with SDL's.
class SdlCanvasSprites : public ::testing::TestWithParam<bool> {
 protected:
  static SdlCanvasConfig config() {
    SdlCanvasConfig c;
    c.spriteRoot = test::renderFixtures() + "/sprites";
    c.ownRasterizer = GetParam();
    return c;
  }
  OffscreenTarget target{200, 200, config()};
  SdlCanvas& canvas = target.canvas();
  void SetUp() override {
    ASSERT_TRUE(target.valid());
    canvas.beginFrame();
    canvas.clear(Color::black());
    // World-like view: 50 px per unit, y up, origin at the bottom-left.
    canvas.setView(Affine{50, 0, 0, -50, 0, 200});
  }
  bool near(int x, int y, Color c, float tol = 0.08f) { return colorDistance(target.pixel(x, y), c) < tol; }
};

TEST_P(SdlCanvasSprites, NamesComeFromRelativePathsAndSizesFromTheSvg) {
  EXPECT_EQ(canvas.spriteCount(), 3);
  struct Case {
    const char* name;
    Vec2 size;
  } cases[] = {{"square", {1, 1}}, {"icon_kiem a", {0.5f, 2}}, {"ui/bars/two_tone", {2, 0.5f}}};
  for (const Case& c : cases) {
    SpriteId id = canvas.findSprite(c.name);
    ASSERT_NE(id, kNoSprite) << c.name;
    const SpriteInfo* info = canvas.spriteInfo(id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, c.name);
    EXPECT_NEAR(info->size.x, c.size.x, 1e-4f) << c.name;
    EXPECT_NEAR(info->size.y, c.size.y, 1e-4f) << c.name;
  }
  EXPECT_EQ(canvas.findSprite("square.svg"), kNoSprite);
  EXPECT_EQ(canvas.findSprite("missing"), kNoSprite);
  EXPECT_EQ(canvas.spriteInfo(kNoSprite), nullptr);
  canvas.sprite(kNoSprite, Affine::identity());  // draws nothing, does not crash
}

TEST_P(SdlCanvasSprites, TintMultipliesTheImageAroundItsPivot) {
  SpriteId sq = canvas.findSprite("square");
  // Centred pivot at (2, 2) units -> pixels 75..125 on both axes.
  canvas.sprite(sq, Affine::translate({2, 2}), Color{0, 1, 0, 1});
  canvas.sprite(sq, Affine::translate({0.5f, 0.5f}), Color{1, 0, 0, 0.5f});
  canvas.endFrame();
  target.savePng(test::renderOutput(GetParam() ? "sprites_tint_own.png" : "sprites_tint_sdl.png"));
  EXPECT_TRUE(near(100, 100, {0, 1, 0, 1}));
  EXPECT_TRUE(near(77, 77, {0, 1, 0, 1}));
  EXPECT_TRUE(near(72, 100, Color::black()));
  EXPECT_TRUE(near(25, 175, {0.5f, 0, 0, 1}));
}

TEST_P(SdlCanvasSprites, ClipShowsOnlyItsFractionOfQuadAndImage) {
  // Two-tone bar, 2 x 0.5 units: red left half, blue right half; 100 x 25 px.
  SpriteId bar = canvas.findSprite("ui/bars/two_tone");
  struct Case {
    Rect clip;
    int y;                         // pixel row through that bar
    Color at10, at40, at60, at90;  // pixel columns 10, 40, 60 and 90 of the bar
  };
  const Color R{1, 0, 0, 1}, B{0, 0, 1, 1}, K = Color::black();
  Case cases[] = {
      {{0, 0, 1, 1}, 20, R, R, B, B},
      {{0, 0, 0.3f, 1}, 60, R, K, K, K},    // health bar at 30 %
      {{0, 0, 0.75f, 1}, 100, R, R, B, K},  // the image is clipped, not squeezed
      {{0.5f, 0, 0.5f, 1}, 140, K, K, B, B},
  };
  for (const Case& c : cases) {
    // Pivot at the bar's centre: left edge at x = 0 px for a centre at 1 unit.
    canvas.sprite(bar, Affine::translate({1, (200 - c.y) / 50.0f}), Color::white(), c.clip);
  }
  // Vertical clip: only the bottom 40 % of a square.
  canvas.sprite(canvas.findSprite("square"), Affine::translate({3, 1}), Color::white(), {0, 0, 1, 0.4f});
  canvas.endFrame();
  target.savePng(test::renderOutput(GetParam() ? "sprites_clip_own.png" : "sprites_clip_sdl.png"));
  for (const Case& c : cases) {
    EXPECT_TRUE(near(10, c.y, c.at10)) << c.y;
    EXPECT_TRUE(near(40, c.y, c.at40)) << c.y;
    EXPECT_TRUE(near(60, c.y, c.at60)) << c.y;
    EXPECT_TRUE(near(90, c.y, c.at90)) << c.y;
  }
  EXPECT_TRUE(near(150, 170, Color::white()));
  EXPECT_TRUE(near(150, 150, Color::black()));
}

TEST_P(SdlCanvasSprites, UiSpaceWithYDownStillDrawsUpright) {
  // Same bar in a y-down pixel view: red must stay on the left, and the vertical clip keeps
  // the bottom of the image.
  canvas.setView(Affine::identity());
  canvas.sprite(canvas.findSprite("ui/bars/two_tone"), Affine::trs({100, 100}, 0, {50, 50}));
  canvas.sprite(canvas.findSprite("square"), Affine::trs({100, 160}, 0, {40, 40}), Color::white(), {0, 0, 1, 0.25f});
  canvas.endFrame();
  EXPECT_TRUE(near(60, 100, {1, 0, 0, 1}));
  EXPECT_TRUE(near(140, 100, {0, 0, 1, 1}));
  EXPECT_TRUE(near(100, 176, Color::white()));
  EXPECT_TRUE(near(100, 150, Color::black()));
}

TEST_P(SdlCanvasSprites, RasterisedOncePerDensityStep) {
  SpriteId sq = canvas.findSprite("square");
  for (int i = 0; i < 5; ++i) canvas.sprite(sq, Affine::translate({float(i) * 0.2f, 1}));
  canvas.sprite(sq, Affine::trs({2, 2}, 0.3f, {1.05f, 1.05f}));  // same step (within sqrt 2)
  canvas.endFrame();
  canvas.beginFrame();
  canvas.sprite(sq, Affine::trs({2, 2}, 0, {3, 3}));  // three times the density: new raster
  canvas.endFrame();
  EXPECT_TRUE(near(100, 100, Color::white()));
  EXPECT_EQ(canvas.spriteRasterCount(), 2);

  // Prepared ahead at a density: drawing at it later rasterises nothing more.
  SpriteId bar = canvas.findSprite("ui/bars/two_tone");
  EXPECT_TRUE(canvas.prepareSprite(bar, 50.0f));
  EXPECT_EQ(canvas.spriteRasterCount(), 3);
  canvas.beginFrame();
  canvas.sprite(bar, Affine::translate({2, 2}));
  canvas.endFrame();
  EXPECT_EQ(canvas.spriteRasterCount(), 3);
  EXPECT_FALSE(canvas.prepareSprite(kNoSprite, 50.0f));
}

// An unknown sprite draws nothing and says so once per name.
TEST_P(SdlCanvasSprites, UnknownSpriteIsLoggedOnce) {
  std::vector<std::string> lines;
  auto previous = setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(canvas.findSprite("sqaure"), kNoSprite);
    EXPECT_EQ(canvas.findSprite(""), kNoSprite);
    EXPECT_NE(canvas.findSprite("square"), kNoSprite);
  }
  setLogSink(previous);
  EXPECT_EQ(lines, (std::vector<std::string>{"sprite 'sqaure' is not known; drawn as nothing"}));
}

INSTANTIATE_TEST_SUITE_P(Rasterizers, SdlCanvasSprites, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Own" : "Sdl"; });

}  // namespace
}  // namespace ink
