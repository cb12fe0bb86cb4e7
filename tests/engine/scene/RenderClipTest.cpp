// A clip rectangle fixed in the world hides the part of a subtree's art beyond it: a body
// sinking through the floor keeps only what is above the floor line, wherever the camera is.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"

namespace ink {
namespace {

using test::colorDistance;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};
constexpr float kFloor = -1.0f;   // world y of the clip line
constexpr float kPxPerUnit = 72;  // 720 px for the camera's 10 units

// Runs with our software fill and with SDL's: both must cut at the same pixel row.
class RenderClipFrame : public ::testing::TestWithParam<bool> {
 protected:
  Engine engine;
  GameObject& body = engine.world.create("Body");
  RenderClip& clip = body.AddComponent<RenderClip>(RenderClip::above(kFloor));

  void SetUp() override {
    // A red shape on the body, a blue sprite on its child, a green shape nobody clips.
    auto& shape = body.AddComponent<ShapeRenderer>();
    shape.size = {2, 4};
    shape.color = kRed;
    GameObject& arm = engine.world.create("Arm", &body);
    arm.setLocalPosition({2, 0});
    arm.setLocalScale({2, 4});
    arm.AddComponent<SpriteRenderer>("square").color = kBlue;
    GameObject& free = engine.world.create("Free");
    free.setPosition({-3, kFloor});
    free.AddComponent<ShapeRenderer>().color = kGreen;
  }
  static SdlCanvasConfig config() {
    SdlCanvasConfig c;
    c.spriteRoot = test::renderFixtures() + "/sprites";
    c.ownRasterizer = GetParam();
    return c;
  }
  OffscreenTarget target{1280, 720, config()};
  void render() {
    engine.step();
    engine.renderSystem.render(target.canvas());
  }
  // Pixel of a world point, by the camera.
  static int column(const Engine& e, float x) { return static_cast<int>(640 + (x - e.camera.position.x) * kPxPerUnit); }
  static int row(const Engine& e, float y) { return static_cast<int>(360 - (y - e.camera.position.y) * kPxPerUnit); }
};

TEST_P(RenderClipFrame, HidesWhatIsBelowTheLineWhereverTheCameraAndTheBodyAre) {
  struct Case {
    Vec2 camera;
    float bodyY;  // the body sinks; the line stays
  } cases[] = {{{0, 0}, kFloor}, {{0, 0}, kFloor - 1.5f}, {{1.5f, 1.25f}, kFloor - 0.5f}, {{-1, -2}, kFloor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "camera " << c.camera.x << "," << c.camera.y << " body " << c.bodyY);
    engine.camera.position = c.camera;
    body.setPosition({0, c.bodyY});
    ASSERT_TRUE(target.valid());
    render();
    const int line = row(engine, kFloor);
    const Color clear = engine.renderSystem.clearColor;
    for (auto [x, color] : {std::pair{0.0f, kRed}, std::pair{2.0f, kBlue}}) {
      SCOPED_TRACE(x);
      EXPECT_LT(colorDistance(target.pixel(column(engine, x), line - 3), color), 0.05f);
      EXPECT_LT(colorDistance(target.pixel(column(engine, x), line - 1), color), 0.05f);
      EXPECT_LT(colorDistance(target.pixel(column(engine, x), line + 1), clear), 0.05f);
      EXPECT_LT(colorDistance(target.pixel(column(engine, x), line + 20), clear), 0.05f);
    }
    EXPECT_LT(colorDistance(target.pixel(column(engine, -3), line + 20), kGreen), 0.05f);
  }
}

TEST_P(RenderClipFrame, ASwitchedOffClipDrawsEverything) {
  clip.setEnabled(false);
  body.setPosition({0, kFloor});
  render();
  const int line = row(engine, kFloor);
  EXPECT_LT(colorDistance(target.pixel(column(engine, 0), line + 20), kRed), 0.05f);
  EXPECT_LT(colorDistance(target.pixel(column(engine, 2), line + 20), kBlue), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(BothFills, RenderClipFrame, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OwnRasterizer" : "SdlGeometry"; });

TEST(RenderClip, NestedClipsIntersectAndASubtreeWithoutOneIsNotClipped) {
  Engine engine;
  GameObject& outer = engine.world.create("Outer");
  outer.AddComponent<RenderClip>(RenderClip::above(-1));
  GameObject& inner = engine.world.create("Inner", &outer);
  inner.AddComponent<RenderClip>(Rect{-2, -3, 4, 4});
  GameObject& leaf = engine.world.create("Leaf", &inner);
  EXPECT_EQ(renderClipOf(leaf), (Rect{-2, -1, 4, 2}));
  EXPECT_EQ(renderClipOf(outer), RenderClip::above(-1));
  EXPECT_FALSE(renderClipOf(engine.world.create("Elsewhere")).has_value());
  leaf.AddComponent<RenderClip>(Rect{5, 5, 1, 1});  // disjoint: nothing left to draw
  const auto none = renderClipOf(leaf);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->w == 0 || none->h == 0);
}

}  // namespace
}  // namespace ink
