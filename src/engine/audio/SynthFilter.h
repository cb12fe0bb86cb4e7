#pragma once
// One filter stage of a voice: a one-pole low/high pass or an RBJ biquad low/high/band pass.
// Mono; a voice is filtered before panning, so one stage per voice is enough.
#include "engine/audio/SynthTypes.h"

namespace ink {

class SynthFilter {
 public:
  SynthFilter() = default;
  SynthFilter(FilterKind kind, float q) : kind_(kind), q_(q) {}

  // Recomputes the coefficients; cheap enough to call every few samples while sweeping.
  void setCutoff(float hz, float sampleRate);
  float process(float x);
  void reset() { z1_ = z2_ = 0.0f; }

 private:
  FilterKind kind_ = FilterKind::None;
  float q_ = 0.707f;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;  // biquad, normalised by a0
  float z1_ = 0, z2_ = 0;                             // transposed direct form II state
};

}  // namespace ink
