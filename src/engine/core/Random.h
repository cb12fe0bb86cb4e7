#pragma once
#include <cstdint>

namespace ink {

// Deterministic random source (xoshiro128**). Both bounds of every range are included.
// The same seed gives the same sequence on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t seed() const { return seed_; }
  // The stream's position (for the state hash of replays).
  const uint32_t* state() const { return s_; }

  uint32_t nextU32();
  // Integer in [minInclusive, maxInclusive]; swapped bounds are accepted.
  int range(int minInclusive, int maxInclusive);
  // Float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float value();

 private:
  uint64_t seed_ = 1;
  uint32_t s_[4] = {};
};

}  // namespace ink
