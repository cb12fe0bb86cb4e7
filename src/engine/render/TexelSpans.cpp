#include "engine/render/TexelSpans.h"

#include <algorithm>
#include <cstring>

#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TexelRuns.h"

namespace ink {

namespace {

// The per-pixel helpers below belong inside the span loops (compilers left some as calls).
#if defined(__GNUC__)
#define INK_SPAN_INLINE inline __attribute__((always_inline))
#else
#define INK_SPAN_INLINE inline
#endif

template <class L>
using Wide = typename L::Wide;

template <class L>
INK_SPAN_INLINE Wide<L> div255(Wide<L> v) {
  v = v + L::splat(128);
  return (v + (v >> 8)) >> 8;
}

// x (256 - w) + y w stays below 65536 for 8-bit x, y and w up to 256.
template <class L>
INK_SPAN_INLINE Wide<L> lerp(Wide<L> x, Wide<L> y, Wide<L> w) {
  return (x * (L::splat(256) - w) + y * w) >> 8;
}

// The four texels around a sample point and its weights, as pixel::sampleBilinear finds them.
struct Footprint {
  uint32_t a = 0, b = 0, c = 0, d = 0;  // top left, top right, bottom left, bottom right
  uint16_t wx = 0, wy = 0;              // 0..255
  bool empty() const { return (a | b | c | d) == 0; }
  // The same texel across both columns (flat-coloured art, vertical gradients such as skies):
  // filtering then is one lerp between the rows, or none.
  bool sameAcross() const { return a == b && c == d; }
  uint32_t acrossValue() const { return a == c ? a : pixel::lerpTexel(a, c, wy); }
};

struct Rows {
  const uint32_t* top;
  const uint32_t* bottom;
  uint16_t wy;
};

INK_SPAN_INLINE Rows rowsAt(const PixelImage& img, int32_t v) {
  const int32_t fv = v - 32768;
  const int y0 = fv >> 16;
  auto row = [&](int y) { return img.pixels + static_cast<size_t>(std::clamp(y, 0, img.height - 1)) * img.pitch; };
  return {row(y0), row(y0 + 1), static_cast<uint16_t>((static_cast<uint32_t>(fv) >> 8) & 255u)};
}

INK_SPAN_INLINE Footprint footprint(const PixelImage& img, const Rows& rows, int32_t u) {
  const int32_t fu = u - 32768;
  const int x0 = fu >> 16, last = img.width - 1;
  const int l = std::clamp(x0, 0, last), r = std::clamp(x0 + 1, 0, last);
  return {rows.top[l],
          rows.top[r],
          rows.bottom[l],
          rows.bottom[r],
          static_cast<uint16_t>((static_cast<uint32_t>(fu) >> 8) & 255u),
          rows.wy};
}

// Filters two footprints, tints and blends them over out[0] and out[1] (out[1] only if `both`).
template <class L, bool kTinted>
INK_SPAN_INLINE void filterAndBlend(uint32_t* out, const Footprint& p, const Footprint& q, bool both, Wide<L> tint) {
  const Wide<L> wx = L::weights(p.wx, q.wx), wy = L::weights(p.wy, q.wy);
  const Wide<L> left = lerp<L>(L::widen(p.a, q.a), L::widen(p.c, q.c), wy);
  const Wide<L> right = lerp<L>(L::widen(p.b, q.b), L::widen(p.d, q.d), wy);
  Wide<L> s = lerp<L>(left, right, wx);
  if constexpr (kTinted) s = div255<L>(s * tint);
  const Wide<L> inv = L::splat(255) - L::alpha(s);
  uint32_t first = 0, second = 0;
  L::narrow(s + div255<L>(L::widen(out[0], both ? out[1] : 0u) * inv), first, second);
  out[0] = first;
  if (both) out[1] = second;
}

// Walks the sample point along the span: fixed rows when v does not change.
template <bool kFixedRows>
struct Walk {
  const PixelImage& img;
  Rows rows;
  int32_t u, v, du, dv;
  INK_SPAN_INLINE Footprint next() {
    if constexpr (!kFixedRows) rows = rowsAt(img, v);
    const Footprint f = footprint(img, rows, u);
    u += du;
    v += dv;
    return f;
  }
};

template <class L, bool kTinted, bool kFixedRows>
void bilinearPixels(const PixelImage& img, const TexelSpan& s) {
  const Wide<L> tint = L::channels(s.tint);
  Walk<kFixedRows> walk{img, rowsAt(img, s.v), s.u, s.v, s.du, s.dv};
  int i = 0;
  for (; i + 1 < s.count; i += 2) {
    const Footprint p = walk.next(), q = walk.next();
    if (!kTinted && p.sameAcross() && q.sameAcross()) {  // exactly what the full filter gives
      pixel::blendPremultiplied(s.out[i], p.acrossValue());
      pixel::blendPremultiplied(s.out[i + 1], q.acrossValue());
      continue;
    }
    if (p.empty() && q.empty()) continue;  // nothing to blend
    filterAndBlend<L, kTinted>(s.out + i, p, q, true, tint);
  }
  if (i < s.count) {
    const Footprint p = walk.next();
    if (!p.empty()) filterAndBlend<L, kTinted>(s.out + i, p, p, false, tint);
  }
}

// Blends two filtered (and tinted) pixels over out[0] and out[1] (out[1] only if `both`);
// opaque pairs are stored, empty ones left alone.
template <class L>
INK_SPAN_INLINE void blendPair(uint32_t* out, Wide<L> s, bool both) {
  uint32_t first = 0, second = 0;
  L::narrow(s, first, second);
  if (!both) second = first;
  if ((first & second) >= 0xff000000u) {
    out[0] = first;
    if (both) out[1] = second;
    return;
  }
  if ((first | second) == 0) return;
  const Wide<L> inv = L::splat(255) - L::alpha(s);
  L::narrow(s + div255<L>(L::widen(out[0], both ? out[1] : 0u) * inv), first, second);
  out[0] = first;
  if (both) out[1] = second;
}

// Fixed rows and u rising by at most kMaxColumnStep a pixel (backgrounds, unrotated sprites):
// every texel column the span reads is filtered down once into a row of widened texels, and
// each pixel then mixes two neighbours of that row, one lerp instead of three.
constexpr int32_t kMaxColumnStep = 2 * 65536;
constexpr int kRowChunk = 256;  // pixels served by one filtered row
// Columns a chunk reads, and one repeated at either end for the clamped edges.
constexpr int kRowTexels = kRowChunk * kMaxColumnStep / 65536 + 4;

// Filters columns lo .. hi of two rows down into `column` (four lanes a texel), two at a time.
// `ahead` is the row the next span down will read (rows come from memory, not cache: a
// background image is several megabytes), fetched while this one is filtered.
template <class L>
INK_SPAN_INLINE void filterColumns(const Rows& rows, const uint32_t* ahead, int lo, int hi, uint16_t* column) {
  const Wide<L> wy = L::splat(rows.wy);
  const uint32_t* top = rows.top;
  const uint32_t* bottom = rows.bottom;
  int c = lo;
  for (; c < hi; c += 2, column += 8) {
#if defined(__GNUC__)
    if ((c & 15) < 2) __builtin_prefetch(ahead + c);
#endif
    uint64_t t, b;  // two neighbouring texels of each row in one load
    std::memcpy(&t, top + c, sizeof t);
    std::memcpy(&b, bottom + c, sizeof b);
    L::store(lerp<L>(L::widen(static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32)),
                     L::widen(static_cast<uint32_t>(b), static_cast<uint32_t>(b >> 32)), wy),
             column);
  }
  if (c == hi) L::store(lerp<L>(L::widen(top[c], top[c]), L::widen(bottom[c], bottom[c]), wy), column);
}

template <class L, bool kTinted>
void filteredRowPixels(const PixelImage& img, const TexelSpan& s) {
  const Wide<L> tint = L::channels(s.tint);
  const Rows rows = rowsAt(img, s.v);
  const int last = img.width - 1;
  const int32_t du = s.du;
  const uint32_t* lastRow = img.pixels + static_cast<size_t>(img.height - 1) * img.pitch;
  // Entry 0 repeats column `lo`, entries 1 .. n are columns lo .. hi, entry n + 1 repeats hi:
  // a pixel whose left column is x mixes entries k and k + 1, k = clamp(x - lo + 1, 0, n).
  alignas(16) uint16_t filtered[4 * (kRowTexels + 3)];
  for (int start = 0; start < s.count; start += kRowChunk) {
    const int count = std::min(kRowChunk, s.count - start);
    const int64_t u0 = int64_t{s.u} + int64_t{start} * du;
    const int lo = static_cast<int>(std::clamp<int64_t>((u0 - 32768) >> 16, 0, last));
    const int hi = static_cast<int>(std::clamp<int64_t>(((u0 + int64_t{count - 1} * du - 32768) >> 16) + 1, 0, last));
    const int n = hi - lo + 1;
    uint16_t* column = filtered + 4;
    filterColumns<L>(rows, rows.bottom + (rows.bottom < lastRow ? img.pitch : 0), lo, hi, column);
    std::memcpy(filtered, column, 4 * sizeof(uint16_t));
    std::memcpy(column + 4 * n, column + 4 * (n - 1), 4 * sizeof(uint16_t));
    int32_t fu = static_cast<int32_t>(u0) - 32768;
    const int first = 1 - lo;
    auto pair = [&](uint16_t& weight) {
      weight = static_cast<uint16_t>((static_cast<uint32_t>(fu) >> 8) & 255u);
      int k = (fu >> 16) + first;
      k = k < 0 ? 0 : (k > n ? n : k);
      fu += du;
      return L::load(filtered + 4 * k);
    };
    uint32_t* out = s.out + start;
    int i = 0;
    for (; i + 1 < count; i += 2) {
      uint16_t wp = 0, wq = 0;
      const Wide<L> p = pair(wp), q = pair(wq);
      Wide<L> px = lerp<L>(L::firsts(p, q), L::seconds(p, q), L::weights(wp, wq));
      if constexpr (kTinted) px = div255<L>(px * tint);
      blendPair<L>(out + i, px, true);
    }
    if (i < count) {
      uint16_t wp = 0;
      const Wide<L> p = pair(wp);
      Wide<L> px = lerp<L>(L::firsts(p, p), L::seconds(p, p), L::weights(wp, wp));
      if constexpr (kTinted) px = div255<L>(px * tint);
      blendPair<L>(out + i, px, false);
    }
  }
}

template <class L>
void bilinearAnyTint(const PixelImage& img, const TexelSpan& s) {
  if (s.count <= 0) return;
  const bool untinted = s.tint == TexelSpan::kUntinted, fixedRows = s.dv == 0;
  if (fixedRows && s.du > 0 && s.du <= kMaxColumnStep) {
    if (untinted)
      filteredRowPixels<L, false>(img, s);
    else
      filteredRowPixels<L, true>(img, s);
  } else if (untinted && fixedRows)
    bilinearPixels<L, false, true>(img, s);
  else if (untinted)
    bilinearPixels<L, false, false>(img, s);
  else if (fixedRows)
    bilinearPixels<L, true, true>(img, s);
  else
    bilinearPixels<L, true, false>(img, s);
}

int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// An unrotated span (v fixed, u rising) over an image with known runs: a pixel whose left texel
// column x0 = (u - 0.5) >> 16 mixes columns x0 and x0 + 1 (clamped) of two rows, so only the
// x0 from a run's begin - 1 to its end - 1 can draw; the other pixels are left alone.
template <class L>
void bilinearOverRuns(const PixelImage& img, const TexelSpan& s) {
  const int32_t fv = s.v - 32768;
  const int y0 = std::clamp(fv >> 16, 0, img.height - 1), y1 = std::clamp((fv >> 16) + 1, 0, img.height - 1);
  const auto top = img.runs->row(y0), bottom = img.runs->row(y1);
  constexpr int64_t kBefore = INT32_MIN, kAfter = INT32_MAX;
  int64_t lo = 0, hi = -2;  // the x0 range being gathered; empty while hi < lo
  auto emit = [&] {
    if (hi < lo) return;
    // Pixel k has x0 >= lo from kFirst on, and x0 <= hi up to kLast.
    const int64_t base = static_cast<int64_t>(s.u) - 32768;
    const int64_t kFirst = lo == kBefore ? 0 : std::max<int64_t>(0, ceilDiv(lo * 65536 - base, s.du));
    const int64_t kLast =
        hi == kAfter ? s.count - 1 : std::min<int64_t>(s.count - 1, ceilDiv((hi + 1) * 65536 - base, s.du) - 1);
    if (kFirst > kLast) return;
    TexelSpan part = s;
    part.out = s.out + kFirst;
    part.count = static_cast<int>(kLast - kFirst + 1);
    part.u = static_cast<int32_t>(s.u + kFirst * s.du);
    bilinearAnyTint<L>(img, part);
  };
  size_t i = 0, j = 0;
  while (i < top.size() || j < bottom.size()) {
    const bool fromTop = j >= bottom.size() || (i < top.size() && top[i].begin <= bottom[j].begin);
    const TexelRuns::Run r = fromTop ? top[i++] : bottom[j++];
    const int64_t runLo = r.begin == 0 ? kBefore : r.begin - 1;
    const int64_t runHi = r.end == img.width ? kAfter : r.end - 1;
    if (hi >= lo && runLo <= hi + 1) {
      hi = std::max(hi, runHi);
      continue;
    }
    emit();
    lo = runLo;
    hi = runHi;
  }
  emit();
}

}  // namespace

template <class L>
void bilinearSpan(const PixelImage& img, const TexelSpan& s) {
  if (s.count <= 0) return;
  if (img.runs && s.dv == 0 && s.du > 0 && img.runs->height() == img.height)
    bilinearOverRuns<L>(img, s);
  else
    bilinearAnyTint<L>(img, s);
}

template <class L>
void nearestSpan(const PixelImage& img, const TexelSpan& s) {
  const Wide<L> tint = L::channels(s.tint);
  const bool tinted = s.tint != TexelSpan::kUntinted;
  int32_t u = s.u, v = s.v;
  auto next = [&] {
    const int x = std::clamp(u >> 16, 0, img.width - 1), y = std::clamp(v >> 16, 0, img.height - 1);
    u += s.du;
    v += s.dv;
    return img.pixels[static_cast<size_t>(y) * img.pitch + x];
  };
  for (int i = 0; i < s.count; i += 2) {
    const bool both = i + 1 < s.count;
    const uint32_t p = next(), q = both ? next() : 0u;
    if ((p | q) == 0) continue;
    Wide<L> src = L::widen(p, q);
    if (tinted) src = div255<L>(src * tint);
    const Wide<L> inv = L::splat(255) - L::alpha(src);
    uint32_t first = 0, second = 0;
    L::narrow(src + div255<L>(L::widen(s.out[i], both ? s.out[i + 1] : 0u) * inv), first, second);
    s.out[i] = first;
    if (both) s.out[i + 1] = second;
  }
}

template void bilinearSpan<ScalarLanes>(const PixelImage&, const TexelSpan&);
template void nearestSpan<ScalarLanes>(const PixelImage&, const TexelSpan&);
#if defined(INK_PIXEL_VECTORS)
template void bilinearSpan<VectorLanes>(const PixelImage&, const TexelSpan&);
template void nearestSpan<VectorLanes>(const PixelImage&, const TexelSpan&);
#endif

void drawBilinearSpan(const PixelImage& image, const TexelSpan& span) { bilinearSpan<NativeLanes>(image, span); }
void drawNearestSpan(const PixelImage& image, const TexelSpan& span) { nearestSpan<NativeLanes>(image, span); }

}  // namespace ink
