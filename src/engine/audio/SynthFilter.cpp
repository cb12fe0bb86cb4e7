/*
 * Filters a mono signal one sample at a time. setCutoff turns kind, Q and cutoff into
 * coefficients, and process applies them to the running state. setCutoff must run before the first
 * sample; later calls keep the state, so a sweep continues without a restart.
 */
#include "engine/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ink {

void SynthFilter::setCutoff(float hz, float sampleRate) {
  // Stays below half the sample rate, where the formulas break down: 20000 Hz at 44.1 kHz becomes
  // 19845.
  const float fc = std::clamp(hz, 10.0f, sampleRate * 0.45f);
  const float pi = std::numbers::pi_v<float>;
  switch (kind_) {
    case FilterKind::None:
      return;
    case FilterKind::OnePoleLowPass:
    case FilterKind::OnePoleHighPass: {
      // y = b0 x + (-a1) y[-1]; the high pass is the input minus the low pass.
      const float p = std::exp(-2.0f * pi * fc / sampleRate);
      b0_ = 1.0f - p;
      a1_ = -p;
      return;
    }
    default:
      break;
  }
  const float w0 = 2.0f * pi * fc / sampleRate;
  const float cw = std::cos(w0);
  // A higher Q gives a smaller alpha and a sharper resonance; the floor of 0.1 prevents division
  // by zero.
  const float alpha = std::sin(w0) / (2.0f * std::max(q_, 0.1f));
  const float a0 = 1.0f + alpha;
  float b0 = 0, b1 = 0, b2 = 0;
  if (kind_ == FilterKind::LowPass) {
    b0 = (1.0f - cw) * 0.5f;
    b1 = 1.0f - cw;
    b2 = b0;
  } else if (kind_ == FilterKind::HighPass) {
    b0 = (1.0f + cw) * 0.5f;
    b1 = -(1.0f + cw);
    b2 = b0;
  } else {  // band pass, 0 dB peak gain
    b0 = alpha;
    b1 = 0.0f;
    b2 = -alpha;
  }
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0f * cw / a0;
  a2_ = (1.0f - alpha) / a0;
}

float SynthFilter::process(float x) {
  switch (kind_) {
    case FilterKind::None:
      return x;
    case FilterKind::OnePoleLowPass:
      z1_ = b0_ * x - a1_ * z1_;
      return z1_;
    case FilterKind::OnePoleHighPass:
      z1_ = b0_ * x - a1_ * z1_;
      return x - z1_;
    default: {
      const float y = b0_ * x + z1_;
      // This needs the previous z2_, so it must come before the next line.
      z1_ = b1_ * x - a1_ * y + z2_;
      z2_ = b2_ * x - a2_ * y;
      return y;
    }
  }
}

}  // namespace ink
