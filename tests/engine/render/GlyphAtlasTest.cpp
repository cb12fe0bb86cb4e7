// Numbers drawn from glyph images against the same numbers drawn as whole-line images: the
// same pixels at their own size, within the picture tolerance when popped (scaled, filtered).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextRenderer.h"

namespace ink {
namespace {

constexpr int kGlyphTargetW = 360, kGlyphTargetH = 120;

struct GlyphLook {
  const char* name;
  const char* font;
  float size, outlineWidth;  // design pixels
  Color color, outline, shadow;
};
// Those of the fight (hit and hurt numbers, coins, timers) and a shadowed one.
const GlyphLook kGlyphLooks[] = {
    {"hit", "display", 32, 4, Color(1.0f, 0.95f, 0.69f), Color(0.1f, 0.05f, 0.05f), Color::clear()},
    {"hurt", "display", 32, 4, Color(1.0f, 0.35f, 0.3f), Color::black(), Color::clear()},
    {"timer", "display", 44, 4, Color::white(), Color(0.2f, 0.1f, 0.3f), Color::clear()},
    {"level", "display", 26, 2, Color(1.0f, 0.96f, 0.86f), Color::black(), Color::clear()},
    {"shadowed", "display", 30, 3, Color(1.0f, 0.96f, 0.86f), Color::black(), Color(0, 0, 0, 0.6f)},
    {"plain", "body", 24, 0, Color::white(), Color::black(), Color::clear()},
};
const char* const kGlyphNumbers[] = {"-46260", "100", "12000", "7",   "1111", "-1",     "9876543210",
                                     "-70440", "88",  "155",   "-59", "3333", "2020247"};

struct GlyphLineDifference {
  int worst = 0;  // levels of 255
  int noisy = 0;  // pixels more than 2 levels off
};

// Our rasteriser (software targets and every headless picture). SDL's own software geometry
// rounds texture coordinates per triangle, so cut quads there land a texel apart from whole ones.
class GlyphAtlasDraw : public ::testing::Test {
 protected:
  static SdlCanvasConfig config() { return {}; }
  OffscreenTarget whole{kGlyphTargetW, kGlyphTargetH, config()}, glyphs{kGlyphTargetW, kGlyphTargetH, config()};

  static TextStyle styleOf(const GlyphLook& look) {
    TextStyle s;
    s.font = look.font;
    s.size = look.size;
    s.outlineWidth = look.outlineWidth;
    s.color = look.color;
    s.outline = look.outline;
    s.shadow = look.shadow;
    return s;
  }
  static void draw(OffscreenTarget& t, TextStyle style, const std::string& text, const Affine& model) {
    SdlCanvas& c = t.canvas();
    c.setView(Affine{1, 0, 0, -1, 0, kGlyphTargetH});  // design pixels, y up
    c.beginFrame();
    c.clear(Color(0.55f, 0.7f, 0.85f));  // a sky: outlines and shadows show against it
    c.text(style, text, model);
    c.endFrame();
    t.finish();
  }
  // As the picture guard compares screens: at half size (2x2 means), or pixel for pixel.
  GlyphLineDifference compare(bool halved) {
    GlyphLineDifference d;
    const int step = halved ? 2 : 1;
    auto at = [&](OffscreenTarget& t, int x, int y) {
      Color sum(0, 0, 0, 0);
      for (int j = 0; j < step; ++j)
        for (int i = 0; i < step; ++i) {
          const Color c = t.pixel(x + i, y + j);
          sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a);
        }
      const float n = static_cast<float>(step * step);
      return Color(sum.r / n, sum.g / n, sum.b / n, sum.a / n);
    };
    for (int y = 0; y + step <= kGlyphTargetH; y += step)
      for (int x = 0; x + step <= kGlyphTargetW; x += step) {
        const Color a = at(whole, x, y), b = at(glyphs, x, y);
        const int most = static_cast<int>(std::lround(255.0f * std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g),
                                                                         std::fabs(a.b - b.b), std::fabs(a.a - b.a)})));
        d.worst = std::max(d.worst, most);
        d.noisy += most > 2;
      }
    return d;
  }
  void check(const GlyphLook& look, const std::string& text, const Affine& model, float scale, bool exact) {
    SCOPED_TRACE(std::string(look.name) + " \"" + text + "\" scale " + std::to_string(scale));
    TextStyle style = styleOf(look);
    style.scale = scale;
    draw(whole, style, text, model);
    style.changingNumber = true;
    draw(glyphs, style, text, model);
    const GlyphLineDifference d = compare(!exact);
    if (exact) {
      EXPECT_EQ(d.worst, 0);
    } else {
      EXPECT_LE(d.worst, 8);
      EXPECT_LE(d.noisy, kGlyphTargetW * kGlyphTargetH / 4 / 200);
    }
  }
};

TEST_F(GlyphAtlasDraw, NumbersFromGlyphsHaveTheWholeLinesPixels) {
  for (const GlyphLook& look : kGlyphLooks)
    for (const char* n : kGlyphNumbers) {
      check(look, n, Affine::translate({40, 50}), 1.0f, true);
      check(look, n, Affine::translate({40.4f, 50.6f}), 1.0f, true);  // snapped to whole pixels alike
    }
  EXPECT_EQ(glyphs.canvas().textRenders(), 0) << "every number came from glyph images";
}

TEST_F(GlyphAtlasDraw, PoppedNumbersStayWithinThePictureTolerance) {
  for (const GlyphLook& look : kGlyphLooks)
    for (const char* n : {"-46260", "12000", "9876543210"})
      for (float scale : {1.12f, 1.35f}) check(look, n, Affine::translate({30.3f, 40.7f}), scale, false);
}

// Made once per style: new values upload nothing, and texts that are not numbers are made whole.
TEST_F(GlyphAtlasDraw, NewValuesUploadNothingOnceTheStyleIsMade) {
  TextStyle style = styleOf(kGlyphLooks[0]);
  style.changingNumber = true;
  SdlCanvas& c = glyphs.canvas();
  draw(glyphs, style, "0", Affine::translate({20, 40}));
  const long uploads = c.textureUploads();
  for (int value = 1; value < 400; value += 7)
    draw(glyphs, style, "-" + std::to_string(value * 131), Affine::translate({20, 40}));
  EXPECT_EQ(c.textureUploads(), uploads);
  EXPECT_EQ(c.textRenders(), 0);
  draw(glyphs, style, "x2", Affine::translate({20, 40}));    // not a number: a whole image
  draw(glyphs, style, "12-3", Affine::translate({20, 40}));  // a minus inside: likewise
  EXPECT_EQ(c.textRenders(), 2);
  EXPECT_EQ(c.textRenderer().glyphStyleCount(), 1);
}

}  // namespace
}  // namespace ink
