#include "engine/audio/Reverb.h"

#include <algorithm>

#include "engine/audio/PcmBuffer.h"

namespace ink {
namespace {

// Mutually prime delay lengths in frames at 44.1 kHz; the right side is a little longer so the
// two sides decorrelate into width.
constexpr size_t kCombFrames[4] = {1116, 1188, 1277, 1356};
constexpr size_t kAllpassFrames[2] = {556, 441};
constexpr size_t kStereoSpread = 23;
constexpr float kInputGain = 0.1f;  // brings a typical send to some 10-15 dB under the dry mix

}  // namespace

Reverb::Reverb(float size, float damp) : feedback_(std::clamp(size, 0.0f, 0.98f)), damp_(std::clamp(damp, 0.0f, 1.0f)) {
  for (int c = 0; c < 2; ++c) {
    for (size_t i = 0; i < 4; ++i) combs_[c][i].buf.assign(kCombFrames[i] + c * kStereoSpread, 0.0f);
    for (size_t i = 0; i < 2; ++i) allpasses_[c][i].buf.assign(kAllpassFrames[i] + c * kStereoSpread, 0.0f);
  }
}

void Reverb::process(const std::vector<float>& in, std::vector<float>& out, float level, bool circular) {
  const size_t n = in.size() / kAudioChannels;
  std::vector<float> x(n), wet(n);
  for (size_t i = 0; i < n; ++i) x[i] = (in[i * 2] + in[i * 2 + 1]) * kInputGain;
  const int laps = circular ? 2 : 1;
  // Stage by stage over whole laps (the combs side by side, then the allpasses); each stage
  // keeps its state from lap to lap, so this equals running sample by sample.
  for (int lap = 0; lap < laps; ++lap) {
    for (int c = 0; c < kAudioChannels; ++c) {
      std::fill(wet.begin(), wet.end(), 0.0f);
      for (Comb& comb : combs_[c]) {
        float* buf = comb.buf.data();
        const size_t len = comb.buf.size();
        size_t pos = comb.pos;
        float store = comb.store;
        for (size_t i = 0; i < n; ++i) {
          const float y = buf[pos];
          store = y * (1.0f - damp_) + store * damp_;
          buf[pos] = x[i] + store * feedback_;
          if (++pos == len) pos = 0;
          wet[i] += y;
        }
        comb.pos = pos;
        comb.store = store;
      }
      for (Allpass& ap : allpasses_[c]) {
        float* buf = ap.buf.data();
        const size_t len = ap.buf.size();
        size_t pos = ap.pos;
        for (size_t i = 0; i < n; ++i) {
          const float b = buf[pos];
          buf[pos] = wet[i] + b * 0.5f;
          wet[i] = b - wet[i];
          if (++pos == len) pos = 0;
        }
        ap.pos = pos;
      }
      if (lap == laps - 1) {
        for (size_t i = 0; i < n; ++i) out[i * kAudioChannels + c] += wet[i] * level;
      }
    }
  }
}

size_t Reverb::bytes() const {
  size_t floats = 0;
  for (const auto& side : combs_)
    for (const Comb& c : side) floats += c.buf.capacity();
  for (const auto& side : allpasses_)
    for (const Allpass& a : side) floats += a.buf.capacity();
  return floats * sizeof(float);
}

}  // namespace ink
