/*
 * Holds the span drawing code to the per-pixel maths, bit for bit. Art makes a seeded image and
 * its table of non-empty runs, reference() walks a span one pixel at a time, and drawn() sends the
 * same span through the lane templates over the same background. Each span is drawn with and
 * without the runs, which may save work but must not change a pixel. A second test pins the run
 * table itself on a small image written by hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TexelRuns.h"
#include "engine/render/TexelSpans.h"

namespace ink {
namespace {

// A premultiplied image with what real art has: empty stretches, flat patches, opaque and
// translucent texels, rows that differ from the next (gradients).
struct Art {
  int w = 37, h = 23;
  std::vector<uint32_t> px;
  TexelRuns runs;
  // The order matters: texels are filled in, one row is cleared, then all are premultiplied, and
  // the runs come last because they must describe the texels as the spans will read them.
  explicit Art(uint32_t seed) : px(static_cast<size_t>(w) * h) {
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t c = 0;
        const int kind = static_cast<int>(rng() % 4);
        // Columns 0 to 5 and 30 to 36 stay empty in every row. Between them about a quarter of the
        // texels are empty, a quarter share one opaque colour and the rest are random, alpha
        // included.
        if (x > 5 && x < 30 && kind != 0) c = kind == 1 ? 0xff336699u : static_cast<uint32_t>(rng());
        px[static_cast<size_t>(y) * w + x] = c;
      }
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(4) * w + x] = 0;  // an empty row
    premultiply(px.data(), px.size());
    runs = TexelRuns::of(px.data(), w, w, h);
  }
  // The image only points into this object, so the Art must outlive it. A null run table makes the
  // spans read every texel.
  PixelImage image(bool withRuns) const { return {px.data(), w, w, h, withRuns ? &runs : nullptr}; }
};

// The per-pixel maths the spans must reproduce exactly.
std::vector<uint32_t> reference(const PixelImage& img, const TexelSpan& s, bool nearest, std::vector<uint32_t> dst) {
  // Texture coordinates are 16.16 fixed point and advance by du and dv a pixel. The order is
  // sample, tint, blend; `dst` is taken by value, so each call starts from the same background.
  int32_t u = s.u, v = s.v;
  for (int i = 0; i < s.count; ++i, u += s.du, v += s.dv) {
    uint32_t t = nearest ? pixel::sampleNearest(img, u, v) : pixel::sampleBilinear(img, u, v);
    if (s.tint != TexelSpan::kUntinted) t = pixel::tintTexel(t, s.tint);
    pixel::blendPremultiplied(dst[static_cast<size_t>(i)], t);
  }
  return dst;
}

// Takes span and background by value: `out` is aimed at the local copy, and the caller's span
// keeps its null pointer for the next run.
template <class Lanes>
std::vector<uint32_t> drawn(const PixelImage& img, TexelSpan s, bool nearest, std::vector<uint32_t> dst) {
  s.out = dst.data();
  if (nearest)
    nearestSpan<Lanes>(img, s);
  else
    bilinearSpan<Lanes>(img, s);
  return dst;
}

TEST(TexelSpans, EveryPixelAsThePerPixelMathsOnEveryLaneKind) {
  // One texel in 16.16. The stretched case starts at u = -2 and steps 0.7, so its 45th pixel
  // samples at -2 + 44 * 0.7 = 28.8.
  constexpr int32_t kOne = 65536;
  struct Case {
    const char* what;
    int32_t u, v, du, dv;
    uint32_t tint;
    int count = 45;  // pixels
  };
  const uint32_t faded = pixel::tintFactors(255, 200, 100, 128);
  const Case cases[] = {
      {"unrotated, shrunk (a background)", 3 * kOne / 2, 7 * kOne + 3000, kOne * 11 / 10, 0, TexelSpan::kUntinted},
      {"unrotated, stretched", -2 * kOne, 10 * kOne + 40000, kOne * 7 / 10, 0, TexelSpan::kUntinted},
      {"over the empty row", 0, 4 * kOne + kOne / 2, kOne, 0, TexelSpan::kUntinted},
      {"past both ends (clamped)", -9 * kOne, -kOne, kOne * 3 / 2, 0, TexelSpan::kUntinted},
      {"tinted and faded", kOne, 12 * kOne, kOne * 9 / 10, 0, faded},
      {"rotated", 20 * kOne, 2 * kOne, -kOne / 2, kOne / 3, TexelSpan::kUntinted},
      {"rotated, tinted, leaving the image", 30 * kOne, 20 * kOne, kOne / 2, kOne / 2, faded},
      {"flipped", 35 * kOne, 15 * kOne, -kOne, 0, TexelSpan::kUntinted},
      {"a long row, filtered in several pieces", -kOne / 3, 9 * kOne + 20000, kOne / 17, 0, faded, 700},
      {"minified past two texels a pixel", kOne / 2, 6 * kOne, kOne * 5 / 2, 0, TexelSpan::kUntinted},
  };
  std::mt19937 rng(11);
  std::vector<uint32_t> under(700);
  // The set bit keeps the background's alpha at 64 or more, while its colours stay random.
  for (uint32_t& p : under) p = rng() | 0x40000000u;
  for (uint32_t seed : {1u, 2u, 3u}) {
    const Art art(seed);
    for (const Case& c : cases) {
      for (bool nearest : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (nearest ? ", nearest" : ", bilinear") + ", seed " + std::to_string(seed));
        const TexelSpan span{nullptr, c.count, c.u, c.v, c.du, c.dv, c.tint};
        // The whole 700-pixel buffer is compared, so a span of 45 that writes past its end fails
        // as well.
        const auto want = reference(art.image(false), span, nearest, under);
        EXPECT_EQ(drawn<ScalarLanes>(art.image(false), span, nearest, under), want);
        EXPECT_EQ(drawn<ScalarLanes>(art.image(true), span, nearest, under), want);
#if defined(INK_PIXEL_VECTORS)
        EXPECT_EQ(drawn<VectorLanes>(art.image(false), span, nearest, under), want);
        EXPECT_EQ(drawn<VectorLanes>(art.image(true), span, nearest, under), want);
#endif
      }
    }
  }
}

TEST(TexelRuns, RowsAreTheirNonEmptyStretches) {
  // Runs are half open: texels 1 and 2 of the first row give {1, 3}, and one in the last column
  // ends at the width, 6. A texel counts as non-empty when its whole value is not 0, even if its
  // alpha is, as with the 5s here.
  const uint32_t px[] = {0, 5, 5, 0, 0, 9,  //
                         0, 0, 0, 0, 0, 0,  //
                         1, 0, 0, 0, 0, 1};
  const TexelRuns runs = TexelRuns::of(px, 6, 6, 3);
  ASSERT_EQ(runs.height(), 3);
  auto list = [&](int y) {
    std::vector<std::pair<int, int>> out;
    for (const TexelRuns::Run& r : runs.row(y)) out.emplace_back(r.begin, r.end);
    return out;
  };
  EXPECT_EQ(list(0), (std::vector<std::pair<int, int>>{{1, 3}, {5, 6}}));
  EXPECT_TRUE(list(1).empty());
  EXPECT_EQ(list(2), (std::vector<std::pair<int, int>>{{0, 1}, {5, 6}}));
}

}  // namespace
}  // namespace ink
