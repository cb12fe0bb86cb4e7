#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTestSupport.h"

namespace ink {
namespace {

// Lit pixels (red channel above half) inside a box, for a black background.
int litPixels(OffscreenTarget& t, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += t.pixel(x, y).r > 0.5f ? 1 : 0;
  return n;
}

// One text page, CPU copy or texture: 512 px square, 4 bytes a pixel.
constexpr size_t kPageBytes = size_t{512} * 512 * 4;

// Runs with our software fill and with SDL's.
class SdlCanvasText : public ::testing::TestWithParam<bool> {
 protected:
  static SdlCanvasConfig config() {
    SdlCanvasConfig c;
    c.ownRasterizer = GetParam();
    return c;
  }
  OffscreenTarget target{400, 200, config()};
  SdlCanvas& canvas = target.canvas();
  TextStyle style;
  void SetUp() override {
    ASSERT_TRUE(target.valid());
    // Design-pixel UI space: y up, 1 unit = 1 px.
    canvas.setView(Affine{1, 0, 0, -1, 0, 200});
    style.font = "body";
    style.size = 32;
    style.align = TextAlign::Left;
    canvas.beginFrame();
    canvas.clear(Color::black());
  }
};

TEST_P(SdlCanvasText, VietnameseRendersWithTheBodyFace) {
  EXPECT_TRUE(canvas.fontCovers("body", "Không đủ tiền"));
  EXPECT_TRUE(canvas.fontCovers("display", "0123456789 VICTORY"));
  Vec2 size = canvas.text(style, "Không đủ tiền", Affine::translate({20, 100}));
  canvas.endFrame();
  target.savePng(test::renderOutput(GetParam() ? "text_vietnamese_own.png" : "text_vietnamese_sdl.png"));
  EXPECT_GT(size.x, 100.0f);
  EXPECT_GT(size.y, 30.0f);
  // Baseline at y = 100 px from the top: glyphs above it, nothing far below it.
  EXPECT_GT(litPixels(target, 20, 60, 20 + int(size.x), 100), 200);
  EXPECT_EQ(litPixels(target, 0, 0, 400, 50), 0);
  EXPECT_EQ(litPixels(target, 0, 0, 18, 200), 0);
  Vec2 measured = canvas.measureText(style, "Không đủ tiền");
  EXPECT_NEAR(measured.x, size.x, 1.0f);
}

// The canvas counts what it uploads into textures: a new text's image once, a text drawn again
// from the cache never. Our rasteriser draws from CPU copies: no texture, no upload.
TEST_P(SdlCanvasText, UploadsAreCountedOncePerNewImage) {
  const long before = canvas.textureUploads();
  canvas.text(style, "12345", Affine::translate({20, 100}));
  canvas.endFrame();
  const long afterFirst = canvas.textureUploads();
  if (GetParam()) {
    EXPECT_EQ(afterFirst, before);
    return;
  }
  EXPECT_GT(afterFirst, before);
  for (int frame = 0; frame < 3; ++frame) {
    canvas.beginFrame();
    canvas.text(style, "12345", Affine::translate({20, 100}));
    canvas.endFrame();
  }
  EXPECT_EQ(canvas.textureUploads(), afterFirst);
  canvas.beginFrame();
  canvas.text(style, "67890", Affine::translate({20, 100}));
  canvas.endFrame();
  EXPECT_EQ(canvas.textureUploads(), afterFirst + 1);
}

TEST_P(SdlCanvasText, AlignmentPlacesTheBoxAroundTheOrigin) {
  struct Case {
    TextAlign align;
    int emptyFrom, emptyTo;  // columns that must stay dark
  } cases[] = {{TextAlign::Left, 0, 195}, {TextAlign::Right, 205, 400}};
  for (const Case& c : cases) {
    canvas.clear(Color::black());
    style.align = c.align;
    canvas.text(style, "1234", Affine::translate({200, 100}));
    canvas.endFrame();
    EXPECT_EQ(litPixels(target, c.emptyFrom, 0, c.emptyTo, 200), 0);
    EXPECT_GT(litPixels(target, 0, 0, 400, 200), 50);
  }
  canvas.clear(Color::black());
  style.align = TextAlign::Center;
  canvas.text(style, "8888", Affine::translate({200, 100}));
  canvas.endFrame();
  int left = litPixels(target, 0, 0, 200, 200), right = litPixels(target, 200, 0, 400, 200);
  EXPECT_NEAR(float(left) / float(right), 1.0f, 0.15f);
}

TEST_P(SdlCanvasText, LineBreaksStackLinesDownFromTheFirstBaseline) {
  style.align = TextAlign::Center;
  Vec2 one = canvas.measureText(style, "Revive");
  Vec2 two = canvas.text(style, "Revive\nfor a video", Affine::translate({200, 150}));
  canvas.endFrame();
  target.savePng(test::renderOutput(GetParam() ? "text_lines_own.png" : "text_lines_sdl.png"));
  EXPECT_NEAR(two.y, one.y * 2, one.y * 0.4f);  // about two lines tall
  EXPECT_GT(two.x, one.x);                      // as wide as the longer line
  Vec2 measured = canvas.measureText(style, "Revive\nfor a video");
  EXPECT_NEAR(measured.x, two.x, 1.0f);
  EXPECT_NEAR(measured.y, two.y, 1.0f);
  // First line above the baseline at y = 50 px from the top, the second below it.
  EXPECT_GT(litPixels(target, 0, 20, 400, 50), 100);
  EXPECT_GT(litPixels(target, 0, 56, 400, 95), 100);
  // Centred lines: the short first line leaves the box edges dark on its rows.
  EXPECT_EQ(litPixels(target, 0, 20, int(200 - two.x / 2) + 8, 48), 0);
}

TEST_P(SdlCanvasText, CacheRendersOnlyWhenSomethingChanges) {
  int base = canvas.textRenders();
  for (int frame = 0; frame < 3; ++frame) {
    canvas.beginFrame();
    canvas.text(style, "Score 10", Affine::translate({10, 50}));
    canvas.text(style, "Score 10", Affine::translate({10, 150}));
    canvas.endFrame();
  }
  EXPECT_EQ(canvas.textRenders(), base + 1);

  struct Change {
    const char* what;
    void (*apply)(TextStyle&);
  } changes[] = {
      {"colour",
       [](TextStyle& s) {
         s.color = Color{1, 1, 0, 1};
       }},
      {"size", [](TextStyle& s) { s.size = 20; }},
      {"outline", [](TextStyle& s) { s.outlineWidth = 2; }},
      {"shadow",
       [](TextStyle& s) {
         s.shadow = Color{0, 0, 0, 0.6f};
       }},
      {"face", [](TextStyle& s) { s.font = "display"; }},
  };
  int expected = canvas.textRenders();
  for (const Change& c : changes) {
    TextStyle changed = style;
    c.apply(changed);
    canvas.text(changed, "Score 10", Affine::identity());
    EXPECT_EQ(canvas.textRenders(), ++expected) << c.what;
  }
  canvas.text(style, "Score 11", Affine::identity());
  EXPECT_EQ(canvas.textRenders(), ++expected);
  // Alignment only moves the quad: no new image.
  style.align = TextAlign::Right;
  canvas.text(style, "Score 11", Affine::identity());
  EXPECT_EQ(canvas.textRenders(), expected);
  canvas.endFrame();
}

TEST_P(SdlCanvasText, OverBudgetEvictsLeastRecentlyUsedButKeepsThisFrame) {
  SdlCanvasConfig tiny = config();
  tiny.textCacheBytes = 1;  // everything not used in the current frame goes
  OffscreenTarget small(100, 100, tiny);
  SdlCanvas& c = small.canvas();
  c.setView(Affine{1, 0, 0, -1, 0, 100});
  c.beginFrame();
  c.text(style, "A", Affine::identity());
  c.text(style, "B", Affine::identity());
  c.text(style, "A", Affine::identity());  // still cached within the frame
  c.endFrame();
  EXPECT_EQ(c.textRenders(), 2);
  c.beginFrame();
  c.text(style, "C", Affine::identity());  // over budget: A and B are evicted
  c.endFrame();
  c.beginFrame();
  c.text(style, "A", Affine::identity());
  c.endFrame();
  EXPECT_EQ(c.textRenders(), 4);
}

TEST_P(SdlCanvasText, TextsShareAtlasPagesAndAFullPageIsReusedWhenStale) {
  // Many labels in one batch.
  for (int i = 0; i < 20; ++i) {
    canvas.text(style, "Label " + std::to_string(i), Affine::translate({10, 10.0f + i * 9}));
  }
  canvas.endFrame();
  EXPECT_EQ(canvas.drawCalls(), 1);

  // A budget of two pages: big texts fill one in a few of them.
  SdlCanvasConfig twoPages = config();
  twoPages.textCacheBytes = 2 * kPageBytes;
  OffscreenTarget t(400, 200, twoPages);
  SdlCanvas& c = t.canvas();
  c.setView(Affine{1, 0, 0, -1, 0, 200});
  TextStyle big = style;
  big.size = 60;  // a few to a page
  auto frame = [&](int first, int count) {
    c.beginFrame();
    c.clear(Color::black());
    for (int i = first; i < first + count; ++i) {
      c.text(big, "W" + std::to_string(i) + "WWW", Affine::translate({0, 150}));
    }
    c.endFrame();
  };
  // More than the budget holds in one frame: pages are never emptied under texts of the frame
  // being drawn, more are opened for it.
  frame(0, 20);
  int afterFirst = c.textRenders();
  EXPECT_EQ(afterFirst, 20);
  EXPECT_GT(c.textAtlasPageCount(), 2);
  frame(0, 20);  // all cached
  EXPECT_EQ(c.textRenders(), afterFirst);
  frame(100, 1);  // then the stale pages go down to the budget
  EXPECT_EQ(c.textRenders(), afterFirst + 1);
  EXPECT_LE(c.textAtlasPageCount(), 2);
  EXPECT_GT(litPixels(t, 0, 0, 400, 200), 500);  // and the new text is really drawn
  frame(0, 1);                                   // went with its page: made again, on a page rebuilt for it
  EXPECT_EQ(c.textRenders(), afterFirst + 2);
  EXPECT_GT(litPixels(t, 0, 0, 400, 200), 500);
  frame(19, 1);  // drawn last before: its page stayed
  EXPECT_EQ(c.textRenders(), afterFirst + 2);
  frame(100, 1);
  EXPECT_EQ(c.textRenders(), afterFirst + 2);
}

// A fight: a HUD label every frame and hit numbers that show for a few frames each, thousands
// of them. The pages of numbers long gone are reused; the HUD's page and the budget hold.
TEST_P(SdlCanvasText, HitNumbersRecycleStalePagesAndTheHudStays) {
  SdlCanvasConfig fourPages = config();
  fourPages.textCacheBytes = 4 * kPageBytes;
  OffscreenTarget t(400, 200, fourPages);
  SdlCanvas& c = t.canvas();
  c.setView(Affine{1, 0, 0, -1, 0, 200});
  int maxPages = 0;
  for (int f = 0; f < 600; ++f) {
    c.beginFrame();
    c.clear(Color::black());
    c.text(style, "Stage 60", Affine::translate({10, 180}));
    for (int k = 0; k < 5; ++k) c.text(style, "-" + std::to_string(1000 + f * 5 + k), Affine::translate({10, 40}));
    c.endFrame();
    maxPages = std::max(maxPages, c.textAtlasPageCount());
  }
  EXPECT_EQ(c.textRenders(), 1 + 600 * 5);  // every number once, the label once
  EXPECT_LE(maxPages, 4);
  EXPECT_GT(litPixels(t, 10, 120, 200, 165), 50);  // the last frame's numbers are drawn
  EXPECT_GT(litPixels(t, 10, 0, 200, 30), 50);     // and the label
}

// A recycled text page is not cleared by uploading a page of zeros: each new text goes up with
// the transparent ring filtering reads around it, so what an old text left there never shows,
// even stretched (bilinear) over its edges.
TEST_P(SdlCanvasText, RecycledPagesUploadOnlyTheNewTextsAndShowNothingOld) {
  SdlCanvasConfig onePage = config();
  onePage.textCacheBytes = kPageBytes;
  OffscreenTarget t(400, 200, onePage);
  SdlCanvas& c = t.canvas();
  c.setView(Affine{1, 0, 0, -1, 0, 200});
  TextStyle big = style;
  big.size = 90;
  auto frame = [&](const TextStyle& s, const std::string& text, Vec2 at) {
    c.beginFrame();
    c.clear(Color::black());
    c.text(s, text, Affine::translate(at));
    c.endFrame();
  };
  for (int i = 0; i < 12; ++i) frame(big, "WWWW" + std::to_string(i), {0, 100});  // lit texels all over the page
  const int renders = c.textRenders();
  const size_t bytes = c.textureUploadBytes();
  TextStyle stretched = style;
  stretched.size = 16;
  stretched.scale = 3.0f;
  frame(stretched, "o", {150, 100});
  EXPECT_EQ(c.textRenders(), renders + 1);
  EXPECT_LT(c.textureUploadBytes() - bytes, size_t{4096}) << "only the new text's pixels went up";
  EXPECT_EQ(litPixels(t, 0, 0, 140, 200) + litPixels(t, 200, 0, 400, 200), 0) << "nothing old around it";
  EXPECT_GT(litPixels(t, 140, 0, 200, 200), 20) << "the letter itself is drawn";
}

TEST_P(SdlCanvasText, OutlineAndShadowSurroundTheFill) {
  style.font = "display";
  style.size = 60;
  style.color = Color{1, 1, 1, 1};
  style.outline = Color{0, 0, 1, 1};
  style.outlineWidth = 4;
  style.shadow = Color{0, 1, 0, 1};
  canvas.text(style, "I", Affine::translate({100, 40}));
  canvas.endFrame();
  target.savePng(test::renderOutput(GetParam() ? "text_outline_own.png" : "text_outline_sdl.png"));
  // Scan the middle row of the "I" from left to right: outline blue, white fill, outline blue,
  // then the green shadow to the lower right.
  int row = 200 - 40 - 20;
  bool sawBlue = false, sawWhite = false, sawGreen = false;
  for (int x = 90; x < 160; ++x) {
    Color p = target.pixel(x, row);
    if (p.b > 0.8f && p.r < 0.2f) sawBlue = true;
    if (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f && sawBlue) sawWhite = true;
    if (p.g > 0.8f && p.r < 0.2f && p.b < 0.2f && sawWhite) sawGreen = true;
  }
  EXPECT_TRUE(sawBlue);
  EXPECT_TRUE(sawWhite);
  EXPECT_TRUE(sawGreen);
}

INSTANTIATE_TEST_SUITE_P(Rasterizers, SdlCanvasText, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Own" : "Sdl"; });

}  // namespace
}  // namespace ink
