#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AnimTestUtil.h"
#include "RecordingCanvas.h"
#include "engine/anim/AnimSheet.h"
#include "engine/render/PngImage.h"

namespace ink::anim {
namespace {

TEST(AnimSheetTest, LayoutPlacesPosesInAGridAndEventsInTheirFrames) {
  auto data = testing::loadFixture("mini.json");
  ASSERT_TRUE(data);
  AnimSheetOptions o;
  o.columns = 4;
  o.frames = 11;  // every 0.05 s over 0.5 s
  AnimSheetLayout L = layoutAnimSheet(*data, "attack1", o);
  ASSERT_TRUE(L.error.empty()) << L.error;
  ASSERT_EQ(L.frames.size(), 11u);
  EXPECT_EQ(L.rows, 3);
  EXPECT_NEAR(L.frames[10].time, 0.5f, 1e-6);
  // "attack" at 0.25 s is frame 5, "chuyen" at 0.35 s frame 7; no other frame is marked.
  for (size_t i = 0; i < L.frames.size(); ++i) {
    std::vector<std::string> want;
    if (i == 5) want = {"attack"};
    if (i == 7) want = {"chuyen"};
    EXPECT_EQ(L.frames[i].events, want) << "frame " << i;
  }
  // Row-major from the top: frame 0 top-left, frame 4 starts the second row.
  EXPECT_FLOAT_EQ(L.frames[0].cell.x, 0.0f);
  EXPECT_GT(L.frames[0].cell.y, L.frames[4].cell.y);
  EXPECT_FLOAT_EQ(L.frames[4].cell.x, 0.0f);
  // Every pose fits: the figure is about 2 units tall and stands on y = 0.
  EXPECT_LE(L.poseBounds.y, 0.0f);
  EXPECT_GT(L.poseBounds.h, 1.9f);
  EXPECT_GT(L.cellSize.y, L.poseBounds.h);

  EXPECT_FALSE(layoutAnimSheet(*data, "nope", o).error.empty());
}

TEST(AnimSheetTest, DrawsEveryPoseAndLabelsTheEvents) {
  auto data = testing::loadFixture("mini.json");
  testing::RecordingCanvas canvas;
  AnimSheetOptions o;
  o.frames = 6;
  ASSERT_EQ(renderAnimSheet(*data, "attack1", canvas, o), "");
  int texts = 0, eventTexts = 0;
  for (const auto& op : canvas.ops)
    if (op.kind == testing::DrawOp::Text) {
      ++texts;
      if (op.text == "attack 0.25 s" || op.text == "chuyen 0.35 s") ++eventTexts;
    }
  EXPECT_EQ(texts, 1 + 6 + 2);  // title, a time per pose, one event label per marked pose
  EXPECT_EQ(eventTexts, 2);
  EXPECT_NE(renderAnimSheet(*data, "nope", canvas, o), "");
}

TEST(AnimSheetTest, WritesAPng) {
  auto data = testing::loadFixture("mini.json");
  const std::string path =
      (std::filesystem::temp_directory_path() / ("inkblade_anim_sheet_test-" + std::to_string(::getpid()) + ".png"))
          .string();
  std::filesystem::remove(path);
  ASSERT_EQ(writeAnimSheetPng(*data, "attack1", path, 900), "");
  auto img = PngImage::load(path);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width(), 900);
  EXPECT_GT(img->height(), 100);
}

}  // namespace
}  // namespace ink::anim
