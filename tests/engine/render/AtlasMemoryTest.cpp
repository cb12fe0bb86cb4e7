#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteLibrary.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// Backgrounds of 1920 x 1088 px at 64 px per unit (8 MB each) and smaller images, drawn with
// our software fill (CPU copies only) and with SDL's (textures only).
class AtlasMemory : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    fs::create_directories(root_);
    auto svg = [&](const std::string& name, int w, int h, const std::string& more = "") {
      std::ofstream(root_ / (name + ".svg"))
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\"><rect width=\""
          << w << "\" height=\"" << h << "\" fill=\"#c03020\"/>" << more << "</svg>";
    };
    for (const char* name : {"a", "b", "c"}) svg(name, 3000, 1700);
    // A background empty but for a band across its middle (100 of its 1700 rows).
    std::ofstream(root_ / "band.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"1700\">"
                                         "<rect y=\"800\" width=\"3000\" height=\"100\" fill=\"#c03020\"/></svg>";
    svg("small1", 200, 100);
    svg("small2", 300, 150);
    // 500 px squares at 64 px per unit (four fill a shared page), a translucent disc at the
    // middle, so that the view's corner of them has soft edges and blending.
    for (const char* name : {"k", "a0", "a1", "a2", "a3", "a4", "a5", "a6", "b0", "b1", "b2", "b3"})
      svg(name, 780, 780, "<circle cx=\"390\" cy=\"390\" r=\"50\" fill=\"#2040c0\" fill-opacity=\"0.7\"/>");
    SdlCanvasConfig c;
    c.spriteRoot = root_.string();
    c.ownRasterizer = GetParam();
    target_ = std::make_unique<OffscreenTarget>(64, 64, c);
    ASSERT_TRUE(target_->valid());
  }
  void TearDown() override {
    target_.reset();
    fs::remove_all(root_);
  }
  // One frame drawing the named sprites at 64 px per unit.
  void frame(std::initializer_list<const char*> names) {
    SdlCanvas& canvas = target_->canvas();
    canvas.beginFrame();
    canvas.clear(Color::black());
    canvas.setView(Affine{64, 0, 0, -64, 0, 64});
    for (const char* n : names) canvas.sprite(canvas.findSprite(n), Affine{});
    canvas.endFrame();
  }
  static constexpr size_t kShared = size_t{1024} * 1024 * 4;  // one page small images share
  static constexpr size_t kLarge = size_t{1924} * 1092 * 4;   // 1920 x 1088 + padding, 4-pixel steps
  fs::path root_ = fs::temp_directory_path() / ("inkblade_atlas_memory_" + std::to_string(::getpid()) +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<OffscreenTarget> target_;
};

TEST_P(AtlasMemory, PagesAreSizedToTheirImagesAndHeldOnce) {
  SdlCanvas& canvas = target_->canvas();
  frame({"small1", "small2"});
  EXPECT_EQ(canvas.spriteAtlasPageCount(), 1);  // small images share a page
  EXPECT_EQ(canvas.spriteAtlasBytes(), kShared);
  frame({"small1", "small2", "a"});
  // The background has a page just its size, not a 2048 px square; a software target keeps
  // only the CPU copy it draws from, a GPU target only the texture.
  EXPECT_EQ(canvas.spriteAtlasPageCount(), 2);
  EXPECT_EQ(canvas.spriteAtlasBytes(), kShared + kLarge);
  EXPECT_GT(test::colorDistance(target_->pixel(32, 32), Color::black()), 0.5f);  // and it is drawn
}

// A large image keeps only its rows that hold texels (with an empty one on either side) and
// draws as the whole image would: the band where it is, nothing above or below.
TEST_P(AtlasMemory, LargeImagesKeepOnlyTheirRowsWithTexels) {
  SdlCanvas& canvas = target_->canvas();
  frame({"band"});
  // 100 of 1700 rows at 1088 px, a row of edge smoothing and an empty one either side, padding,
  // 4-pixel steps.
  constexpr size_t kBandRows = 64 + 2 + 2 + 2 + 3;
  EXPECT_LE(canvas.spriteAtlasBytes(), size_t{1924} * kBandRows * 4);
  EXPECT_GT(canvas.spriteAtlasBytes(), size_t{1924} * 64 * 4);
  // The band spans world y -0.5 .. 0.5 (pixel rows 32 .. 96 of the view, which shows 0 .. 63).
  EXPECT_LT(test::colorDistance(target_->pixel(10, 48), Color::hex(0xc03020)), 0.05f);
  EXPECT_LT(test::colorDistance(target_->pixel(10, 16), Color::black()), 0.01f);
}

TEST_P(AtlasMemory, ImagesOfEarlierScenesMakeRoomForTheNextOnes) {
  SdlCanvas& canvas = target_->canvas();
  frame({"a"});
  frame({"b"});  // two fit the budget: a stays
  frame({"b"});
  EXPECT_EQ(canvas.spriteAtlasBytes(), 2 * kLarge);
  frame({"c"});  // the next scene: the least recently drawn go until the new one fits
  EXPECT_EQ(canvas.spriteAtlasBytes(), 2 * kLarge);
  EXPECT_EQ(canvas.spriteRasterCount(), 3);
  frame({"b", "c"});
  EXPECT_EQ(canvas.spriteRasterCount(), 3);  // b stayed, a went
  frame({"b", "c", "a"});                    // a is made again; what this frame drew stays
  EXPECT_EQ(canvas.spriteRasterCount(), 4);
  EXPECT_EQ(canvas.spriteAtlasBytes(), 3 * kLarge);
  EXPECT_GT(test::colorDistance(target_->pixel(32, 32), Color::black()), 0.5f);
}

TEST_P(AtlasMemory, IdleSharedPagesGoAndAreMadeAgainWhenDrawn) {
  SdlCanvas& canvas = target_->canvas();
  auto pixels = [&] {
    std::vector<Color> out;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) out.push_back(target_->pixel(x, y));
    return out;
  };
  const uint64_t idle = SpriteLibrary::kIdleFrames + 1;
  frame({"k", "a0", "a1", "a2", "a3", "a4", "a5", "a6"});  // a scene fills two shared pages
  EXPECT_EQ(canvas.spriteAtlasBytes(), 2 * kShared);
  const std::vector<Color> first = pixels();  // a6, opaque, on top
  // The next scene draws k and four more: a third page, until the idle one can go.
  for (uint64_t f = 0; f < idle; ++f) frame({"k", "b0", "b1", "b2", "b3"});
  EXPECT_EQ(canvas.spriteAtlasBytes(), 2 * kShared);  // the budget: a3..a6's page went
  EXPECT_EQ(canvas.spriteRasterCount(), 12);          // k, in use, stayed with its page
  // a6 again: over the budget, k's page (mostly a0..a2, idle) is emptied for it.
  frame({"a6"});
  EXPECT_EQ(canvas.spriteRasterCount(), 13);
  EXPECT_EQ(canvas.spriteAtlasBytes(), 2 * kShared);
  EXPECT_EQ(pixels(), first);  // made again, drawn exactly as before
  frame({"k"});                // went with the page: made again beside a6
  EXPECT_EQ(canvas.spriteRasterCount(), 14);
  EXPECT_EQ(canvas.spriteAtlasBytes(), 2 * kShared);
}

INSTANTIATE_TEST_SUITE_P(Rasterizers, AtlasMemory, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Own" : "Sdl"; });

}  // namespace
}  // namespace ink
