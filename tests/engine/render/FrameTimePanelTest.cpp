#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FrameTimePanel.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTestSupport.h"

namespace ink {
namespace {

TEST(FrameTimePanel, DrawsFiguresAndGraphInUiSpaceAndCachesUnchangedText) {
  OffscreenTarget target(640, 360);
  SdlCanvas& c = target.canvas();
  c.setView(Affine{0.5f, 0, 0, -0.5f, 0, 360});  // design units 1280 x 720, y up
  std::vector<float> history;
  for (int i = 0; i < 60; ++i) history.push_back(i < 50 ? 16.0f : 40.0f);  // a hitch at the end
  FrameTimeFigures f{58.6f, 1.25f, 4.5f, 812, 17, history};
  int renders = 0;
  Vec2 size;
  for (int frame = 0; frame < 3; ++frame) {
    c.beginFrame();
    c.clear(Color{0.5f, 0.5f, 0.5f, 1});
    size = drawFrameTimePanel(c, f, {20, 700});
    c.endFrame();
    if (frame == 0) renders = c.textRenders();
  }
  target.savePng(test::renderOutput("frame_time_panel.png"));
  EXPECT_EQ(c.textRenders(), renders);  // same numbers, no new text images
  EXPECT_EQ(renders, 5);
  EXPECT_NEAR(size.x, 242, 1);

  // Panel spans x 20..262 and down from y 700 design units: pixels 10..131, from row 10.
  Color inside = target.pixel(120, 14);
  EXPECT_LT(inside.r, 0.25f);  // dark panel over the grey
  Color outside = target.pixel(200, 100);
  EXPECT_NEAR(outside.r, 0.5f, 0.02f);
  // Graph: green bars on the left, red hitch bars on the right, near the panel bottom.
  float bottomPx = 10 + size.y * 0.5f;
  int row = static_cast<int>(bottomPx) - 9;  // above the bottom padding
  Color early = target.pixel(20, row), late = target.pixel(122, row);
  EXPECT_GT(early.g, 0.7f);
  EXPECT_LT(early.r, 0.6f);
  EXPECT_GT(late.r, 0.8f);
  EXPECT_LT(late.g, 0.5f);

  // New numbers: only the changed lines are rendered again.
  f.fps = 30;
  c.beginFrame();
  drawFrameTimePanel(c, f, {20, 700});
  c.endFrame();
  EXPECT_EQ(c.textRenders(), renders + 1);
}

}  // namespace
}  // namespace ink
