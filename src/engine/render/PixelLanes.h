#pragma once
// The one seam between the rasteriser's filtering and blending and the processor's vector
// unit: two 32-bit ARGB pixels widened to eight 16-bit lanes (B, G, R, A, B, G, R, A), wide
// enough for a product of two 8-bit values and a sum of two such products below 65536.
//
// `VectorLanes` uses the compiler's vector types: SSE2 on x86-64 and NEON on arm64 come from the
// same source. `ScalarLanes` is the same arithmetic on plain arrays, for compilers or CPUs
// without them, and the reference the vector lanes are tested against. `NativeLanes` is the
// one the rasteriser draws with.
#include <cstdint>
#include <cstring>

#if (defined(__clang__) || (defined(__GNUC__) && __GNUC__ >= 12)) && (defined(__SSE2__) || defined(__ARM_NEON)) && \
    defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define INK_PIXEL_VECTORS 1
#endif

namespace ink {

struct ScalarLanes {
  struct Wide {
    uint16_t v[8];
    friend Wide operator+(Wide a, Wide b) {
      return zip(a, b, [](uint32_t x, uint32_t y) { return x + y; });
    }
    friend Wide operator-(Wide a, Wide b) {
      return zip(a, b, [](uint32_t x, uint32_t y) { return x - y; });
    }
    friend Wide operator*(Wide a, Wide b) {
      return zip(a, b, [](uint32_t x, uint32_t y) { return x * y; });
    }
    friend Wide operator|(Wide a, Wide b) {
      return zip(a, b, [](uint32_t x, uint32_t y) { return x | y; });
    }
    friend Wide operator>>(Wide a, int s) {
      for (uint16_t& x : a.v) x = static_cast<uint16_t>(x >> s);
      return a;
    }
    template <class F>
    static Wide zip(Wide a, Wide b, F f) {
      for (int i = 0; i < 8; ++i) a.v[i] = static_cast<uint16_t>(f(a.v[i], b.v[i]));
      return a;
    }
  };
  static Wide splat(uint16_t x) { return {{x, x, x, x, x, x, x, x}}; }
  // Each pixel's four channels times its own weight.
  static Wide weights(uint16_t w0, uint16_t w1) { return {{w0, w0, w0, w0, w1, w1, w1, w1}}; }
  // Per channel, the same for both pixels (a tint's factors).
  static Wide channels(uint32_t argb) {
    Wide w;
    for (int i = 0; i < 8; ++i) w.v[i] = static_cast<uint16_t>((argb >> (8 * (i & 3))) & 255u);
    return w;
  }
  static Wide widen(uint32_t p0, uint32_t p1) {
    Wide w;
    for (int i = 0; i < 4; ++i) {
      w.v[i] = static_cast<uint16_t>((p0 >> (8 * i)) & 255u);
      w.v[4 + i] = static_cast<uint16_t>((p1 >> (8 * i)) & 255u);
    }
    return w;
  }
  // Each pixel's alpha in all four of its lanes.
  static Wide alpha(Wide a) { return weights(a.v[3], a.v[7]); }
  // Eight lanes to and from memory (a row of filtered texels kept widened).
  static Wide load(const uint16_t* p) {
    Wide w;
    std::memcpy(w.v, p, sizeof w.v);
    return w;
  }
  static void store(Wide a, uint16_t* p) { std::memcpy(p, a.v, sizeof a.v); }
  // The first pixel of a and the first of b; the second of a and the second of b.
  static Wide firsts(Wide a, Wide b) {
    std::memcpy(a.v + 4, b.v, 4 * sizeof(uint16_t));
    return a;
  }
  static Wide seconds(Wide a, Wide b) {
    std::memcpy(a.v, a.v + 4, 4 * sizeof(uint16_t));
    std::memcpy(a.v + 4, b.v + 4, 4 * sizeof(uint16_t));
    return a;
  }
  // Back to 8 bits, lanes above 255 (at most 511) saturated.
  static void narrow(Wide a, uint32_t& p0, uint32_t& p1) {
    p0 = p1 = 0;
    for (int i = 0; i < 4; ++i) {
      p0 |= static_cast<uint32_t>(a.v[i] > 255 ? 255 : a.v[i]) << (8 * i);
      p1 |= static_cast<uint32_t>(a.v[4 + i] > 255 ? 255 : a.v[4 + i]) << (8 * i);
    }
  }
};

#if defined(INK_PIXEL_VECTORS)
struct VectorLanes {
  typedef uint16_t Wide __attribute__((vector_size(16)));
  typedef uint8_t Bytes __attribute__((vector_size(8)));

  static Wide splat(uint16_t x) { return Wide{x, x, x, x, x, x, x, x}; }
  static Wide weights(uint16_t w0, uint16_t w1) {
    // Built in registers: a 16-byte load of two 8-byte stores would stall store forwarding.
    typedef uint64_t Halves __attribute__((vector_size(16)));
    return reinterpret_cast<Wide>(Halves{w0 * 0x0001000100010001ull, w1 * 0x0001000100010001ull});
  }
  static Wide channels(uint32_t argb) { return widen(argb, argb); }
  // (Conversions between vector types, not shuffles with a zero vector: compilers turn those
  // into one unpack or pack instead of byte moves through memory.)
  static Wide widen(uint32_t p0, uint32_t p1) {
    typedef uint32_t Pair __attribute__((vector_size(8)));
    return __builtin_convertvector(reinterpret_cast<Bytes>(Pair{p0, p1}), Wide);
  }
  static Wide alpha(Wide a) { return __builtin_shufflevector(a, a, 3, 3, 3, 3, 7, 7, 7, 7); }
  static Wide load(const uint16_t* p) {
    Wide w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  static void store(Wide a, uint16_t* p) { std::memcpy(p, &a, sizeof a); }
  static Wide firsts(Wide a, Wide b) { return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11); }
  static Wide seconds(Wide a, Wide b) { return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15); }
  static void narrow(Wide a, uint32_t& p0, uint32_t& p1) {
    // Lanes hold at most 511: those past 255 get all low bits set, then the low bytes are kept.
    const Bytes b = __builtin_convertvector(a | ((a >> 8) * splat(255)), Bytes);
    uint64_t both;
    std::memcpy(&both, &b, sizeof both);
    p0 = static_cast<uint32_t>(both);
    p1 = static_cast<uint32_t>(both >> 32);
  }
};
using NativeLanes = VectorLanes;
#else
using NativeLanes = ScalarLanes;
#endif

}  // namespace ink
