// The full-canvas backdrop taken out of a document: which documents have one, and what is left.
// That the composited picture is nanosvg's is SvgRasterizerTest.
#include "engine/render/SvgBackdrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ink {
namespace {

// Width and height equal the viewBox, so one user unit is one pixel and a backdrop has to measure
// exactly 200 by 100. The root is left open here; doc() closes it.
const std::string kHead = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)svg";
// Vertical, because only y runs from 0% to 100%: a row has one colour all along it, which lets a
// test judge a row by a single pixel.
const std::string kDefs =
    R"svg(<defs><linearGradient id="l1" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#102030"/>)svg"
    R"svg(<stop offset="1" stop-color="#f0e0d0"/></linearGradient></defs>)svg";
// Drawn after the element under test, so that something has to survive in rest(). It also serves
// as a first element that is no rectangle.
const std::string kShape = R"svg(<circle cx="100" cy="50" r="30" fill="#c62828"/>)svg";

// Row y of the backdrop over a canvas of width x height pixels, three bytes a pixel.
std::vector<uint8_t> rowColours(const SvgBackdrop& b, int y, int width, int height) {
  // The sampler writes one ramp index a pixel, so the buffer must be as long as the canvas is
  // wide.
  std::vector<uint8_t> entries(static_cast<size_t>(width)), rgb;
  SvgBackdrop::Sampler(b, width, height).row(y, entries.data());
  // Looks each index up in the ramp, so pixel x starts at byte 3 * x of the result.
  for (uint8_t e : entries) rgb.insert(rgb.end(), b.ramp()[e].begin(), b.ramp()[e].end());
  return rgb;
}

// Puts `first` directly after the definitions, ahead of any other drawn element: that is the place
// where a backdrop can stand.
std::string doc(const std::string& defs, const std::string& first) {
  return kHead + "\n" + defs + "\n" + first + "\n" + kShape + "\n</svg>\n";
}

TEST(SvgBackdrop, TakesThePlainFullCanvasRectangleOutAndKeepsTheRest) {
  const std::string rect = R"svg(<rect x="0" y="0" width="200" height="100" fill="url(#l1)"/>)svg";
  auto b = SvgBackdrop::find(doc(kDefs, rect));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->kind(), SvgBackdrop::Kind::Linear);
  // No other rectangle is in the document, so finding none proves that the backdrop itself was cut
  // out and will not be painted twice.
  EXPECT_EQ(b->rest().find("<rect"), std::string::npos);
  EXPECT_NE(b->rest().find(kShape), std::string::npos);
  EXPECT_NE(b->rest().find(kDefs), std::string::npos);  // later shapes may use its gradients
  // Top and bottom rows of a vertical gradient are near its two stops.
  std::vector<uint8_t> row = rowColours(*b, 0, 200, 100);
  // Row 0 is sampled at offset 0, so it gives the first stop #102030 exactly, without tolerance.
  EXPECT_EQ(row[0], 0x10);
  EXPECT_EQ(row[2], 0x30);
  row = rowColours(*b, 99, 200, 100);  // sampled at the row's top, 99 % of the way
  // Byte 597 is the red of the last pixel, 199 * 3. A hundredth short of the stop is 240 - 224 /
  // 100 = 238 in whole numbers; the tolerance of 2 leaves room for the ramp's steps.
  EXPECT_NEAR(row[597], 0xf0 - 0xe0 / 100, 2);
  EXPECT_NEAR(row[599], 0xd0 - 0xa0 / 100, 2);
}

TEST(SvgBackdrop, OneColourAndRadialBackdrops) {
  // The three-digit form doubles each digit, so #abc must come out as aa, bb, cc. No definitions
  // are needed for a solid fill.
  auto solid = SvgBackdrop::find(doc("", R"svg(<rect x="0" y="0" width="200" height="100" fill="#abc"/>)svg"));
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->kind(), SvgBackdrop::Kind::Solid);
  std::vector<uint8_t> row = rowColours(*solid, 50, 200, 100);
  // Byte 300 is the red of pixel 100, in the middle of the row.
  EXPECT_EQ(row[300], 0xaa);
  EXPECT_EQ(row[301], 0xbb);
  EXPECT_EQ(row[302], 0xcc);
  const std::string radial = R"svg(<defs><radialGradient id="r1" cx="50%" cy="50%" r="70%">)svg"
                             R"svg(<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#000000"/>)svg"
                             R"svg(</radialGradient></defs>)svg";
  auto r = SvgBackdrop::find(doc(radial, R"svg(<rect x="0" y="0" width="200" height="100" fill="url(#r1)"/>)svg"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind(), SvgBackdrop::Kind::Radial);
  row = rowColours(*r, 50, 200, 100);
  EXPECT_GT(row[100 * 3], 245);          // white at the centre
  // Only the order is checked, with a margin of 60 levels, since the exact falloff is compared
  // with nanosvg's in the rasterizer's tests.
  EXPECT_LT(row[0], row[100 * 3] - 60);  // darker towards the side
}

// Anything past the plainest backdrop is left to nanosvg as a whole.
TEST(SvgBackdrop, LeavesEveryOtherDocumentWhole) {
  // The geometry of a backdrop that would be accepted, shared by the cases so that what they add
  // to it is the reason for the refusal.
  const std::string full = R"svg(x="0" y="0" width="200" height="100")svg";
  auto gradient = [](const std::string& open, const std::string& stops, const std::string& close) {
    return "<defs>" + open + stops + close + "</defs>";
  };
  const std::string plainStops = R"svg(<stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/>)svg";
  // `why` is printed when a case fails; `defs` and `first` go to doc(). The refused rectangles
  // include ones that still cover the canvas, such as the stroked one: covering it is not enough,
  // the fill has to be one the backdrop code can reproduce.
  const struct {
    const char* why;
    std::string defs, first;
  } cases[] = {
      {"rounded corners", "", "<rect " + full + R"svg( rx="10" fill="#000"/>)svg"},
      {"a stroke", "", "<rect " + full + R"svg( fill="#000" stroke="#fff" stroke-width="2"/>)svg"},
      {"opacity", "", "<rect " + full + R"svg( fill="#000" opacity="0.5"/>)svg"},
      {"not the whole canvas", "", R"svg(<rect x="0" y="0" width="150" height="100" fill="#000"/>)svg"},
      {"moved", "", R"svg(<rect x="5" y="0" width="200" height="100" fill="#000"/>)svg"},
      {"a named colour", "", "<rect " + full + R"svg( fill="red"/>)svg"},
      {"a shape other than a rectangle first", "", kShape},
      {"inside a group", "", "<g><rect " + full + R"svg( fill="#000"/></g>)svg"},
      {"a translucent stop", gradient(R"svg(<linearGradient id="g">)svg",
                                      R"svg(<stop offset="0" stop-color="#000" stop-opacity="0.5"/>)svg", "</linearGradient>"),
       "<rect " + full + R"svg( fill="url(#g)"/>)svg"},
      {"a diagonal gradient", gradient(R"svg(<linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="100%">)svg", plainStops,
                                       "</linearGradient>"),
       "<rect " + full + R"svg( fill="url(#g)"/>)svg"},
      {"a focal point", gradient(R"svg(<radialGradient id="g" fx="20%">)svg", plainStops, "</radialGradient>"),
       "<rect " + full + R"svg( fill="url(#g)"/>)svg"},
      {"gradient units", gradient(R"svg(<linearGradient id="g" gradientUnits="userSpaceOnUse">)svg", plainStops,
                                  "</linearGradient>"),
       "<rect " + full + R"svg( fill="url(#g)"/>)svg"},
      {"a missing gradient", "", "<rect " + full + R"svg( fill="url(#nothing)"/>)svg"},
      {"one stop", gradient(R"svg(<linearGradient id="g">)svg", R"svg(<stop offset="0" stop-color="#000"/>)svg", "</linearGradient>"),
       "<rect " + full + R"svg( fill="url(#g)"/>)svg"},
      {"a plain number for an end", gradient(R"svg(<linearGradient id="g" x2="1">)svg", plainStops, "</linearGradient>"),
       "<rect " + full + R"svg( fill="url(#g)"/>)svg"},
  };
  // EXPECT rather than ASSERT, so one wrongly accepted document does not hide the others.
  for (const auto& c : cases) EXPECT_FALSE(SvgBackdrop::find(doc(c.defs, c.first))) << c.why;
  // The root itself: a shifted view, or not a document.
  const std::string rect = "<rect " + full + R"svg( fill="#000"/>)svg";
  // The size matches, but the view spans x 10 to 210 while the rectangle ends at 200, so the last
  // 10 units would stay uncovered.
  EXPECT_FALSE(SvgBackdrop::find(R"svg(<svg width="200" height="100" viewBox="10 0 200 100">)svg" + rect + "</svg>"));
  // The root tag is never closed before the rectangle begins, so this must give no backdrop
  // instead of a guess.
  EXPECT_FALSE(SvgBackdrop::find("<svg" + rect));
  EXPECT_FALSE(SvgBackdrop::find(""));
}

}  // namespace
}  // namespace ink
