// A document with a plain backdrop, filled by our span code under nanosvg's rest, is the picture
// nanosvg draws of the whole document: fixtures of each kind of backdrop with shapes over it
// (edges, translucency), and the game's own full-screen pictures at the sizes the game makes them.
#include "engine/render/SvgRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "BuildPaths.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SvgBackdrop.h"

namespace ink {
namespace {

struct Difference {
  int worst = 0;    // largest channel difference, levels of 255
  long noisy = 0;   // pixels more than 2 levels off
  long pixels = 0;
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
  Difference d;
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) {
    d.worst = 256;
    return d;
  }
  d.pixels = static_cast<long>(a->w) * a->h;
  for (int y = 0; y < a->h; ++y) {
    const auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
    const auto* q = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((p[x] >> shift) & 255u) - static_cast<int>((q[x] >> shift) & 255u)));
      d.worst = std::max(d.worst, most);
      d.noisy += most > 2;
    }
  }
  return d;
}

void expectSamePicture(const std::string& document, int width, int height, const std::string& what) {
  SCOPED_TRACE(what + " at " + std::to_string(width) + "x" + std::to_string(height));
  ASSERT_TRUE(SvgBackdrop::find(document)) << "expected a backdrop";
  SvgRasterizer::Image ours = SvgRasterizer::rasterizeText(document, width, height);
  SvgRasterizer::Image whole = SvgRasterizer::rasterizeWhole(document, width, height);
  ASSERT_TRUE(ours && whole);
  const Difference d = compare(ours.get(), whole.get());
  // Rounding apart (nanosvg blends each shape into its own 8-bit picture), the same pixels.
  EXPECT_LE(d.worst, 3);
  EXPECT_LE(d.noisy, d.pixels / 1000) << d.noisy << " of " << d.pixels << " pixels more than 2 levels off";
}

TEST(SvgRasterizer, BackdropUnderTheRestIsTheWholeDocumentsPicture) {
  const std::string head = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="160" viewBox="0 0 300 160">)svg";
  const std::string over =
      R"svg(<path d="M20 120 C90 40 200 40 280 120 Z" fill="#14100c" opacity="0.6"/>)svg"
      R"svg(<rect x="120" y="30" width="60" height="60" rx="8" fill="#c62828" stroke="#1d1712" stroke-width="5"/>)svg"
      R"svg(<circle cx="60" cy="40" r="25" fill="url(#g)"/>)svg";
  const std::string stops = R"svg(<stop offset="0" stop-color="#fff8ec"/><stop offset="0.4" stop-color="#3080c0"/>)svg"
                            R"svg(<stop offset="1" stop-color="#e8d6b8"/>)svg";
  const struct {
    const char* what;
    std::string gradient;
  } cases[] = {
      {"two stops of one colour", R"svg(<linearGradient id="g"><stop offset="0" stop-color="#5a3420"/><stop offset="1" stop-color="#5a3420"/></linearGradient>)svg"},
      {"vertical", R"svg(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)svg" + stops + "</linearGradient>"},
      {"horizontal, part way", R"svg(<linearGradient id="g" x1="20%" y1="0%" x2="70%" y2="0%">)svg" + stops + "</linearGradient>"},
      {"upwards", R"svg(<linearGradient id="g" x1="0%" y1="100%" x2="0%" y2="0%">)svg" + stops + "</linearGradient>"},
      {"radial", R"svg(<radialGradient id="g" cx="50%" cy="45%" r="80%">)svg" + stops + "</radialGradient>"},
      {"radial off centre", R"svg(<radialGradient id="g" cx="20%" cy="70%" r="30%">)svg" + stops + "</radialGradient>"},
  };
  for (const auto& c : cases) {
    const std::string document = head + "<defs>" + c.gradient + "</defs>\n" +
                                 R"svg(<rect x="0" y="0" width="300" height="160" fill="url(#g)"/>)svg" + over + "</svg>";
    // At its own size, and scaled by a step the sprite library uses (root 2) with rounding,
    // where the last row is three fifths covered.
    expectSamePicture(document, 300, 160, c.what);
    expectSamePicture(document, 425, 227, c.what);
  }
  const std::string solid = head + R"svg(<rect x="0" y="0" width="300" height="160" fill="#5a3420"/>)svg" +
                            R"svg(<circle cx="60" cy="40" r="25" fill="#ffe0d0" opacity="0.5"/></svg>)svg";
  expectSamePicture(solid, 300, 160, "one colour");
  expectSamePicture(solid, 425, 227, "one colour");
}

std::string assetText(const std::string& name) {
  std::ifstream in(std::string(INKBLADE_ASSET_DIR) + "/sprites/" + name + ".svg", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SvgRasterizer, TheGamesBackdropsLookAsNanosvgDrawsThem) {
  // The splash's, menu's, map's, shop's and loading screen's pictures; 1639 x 922 is how a
  // 720-pixel-tall window makes them (the density step above 100 pixels a unit), 1280 x 720 the
  // document's own size.
  for (const char* name : {"ui/splash_bg", "ui/menu_bg", "ui/map_easy", "ui/map_hard", "ui/shop_bg", "ui/loading_bg"}) {
    const std::string document = assetText(name);
    ASSERT_FALSE(document.empty()) << name;
    expectSamePicture(document, 1639, 922, name);
    expectSamePicture(document, 1280, 720, name);
  }
}

TEST(SvgRasterizer, AFileWithoutABackdropOrThatCannotBeReadGoesAsBefore) {
  const std::string dir = std::string(INKBLADE_ASSET_DIR) + "/sprites/";
  SvgRasterizer::Image logo = SvgRasterizer::rasterize(dir + "ui/logo.svg", 410, 150);
  ASSERT_TRUE(logo);
  EXPECT_EQ(compare(logo.get(), SvgRasterizer::rasterizeWhole(assetText("ui/logo"), 410, 150).get()).worst, 0);
  EXPECT_FALSE(SvgRasterizer::rasterize(dir + "no/such/sprite.svg", 10, 10));
  EXPECT_NE(std::string(SDL_GetError()).find("no/such/sprite.svg"), std::string::npos);
}

}  // namespace
}  // namespace ink
