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

float Reverb::run(int channel, float x) {
  float sum = 0.0f;
  for (Comb& comb : combs_[channel]) {
    const float y = comb.buf[comb.pos];
    comb.store = y * (1.0f - damp_) + comb.store * damp_;
    comb.buf[comb.pos] = x + comb.store * feedback_;
    if (++comb.pos == comb.buf.size()) comb.pos = 0;
    sum += y;
  }
  for (Allpass& ap : allpasses_[channel]) {
    const float b = ap.buf[ap.pos];
    ap.buf[ap.pos] = sum + b * 0.5f;
    sum = b - sum;
    if (++ap.pos == ap.buf.size()) ap.pos = 0;
  }
  return sum;
}

void Reverb::process(const std::vector<float>& in, std::vector<float>& out, float level, bool circular) {
  const size_t n = in.size() / kAudioChannels;
  const int laps = circular ? 2 : 1;
  for (int lap = 0; lap < laps; ++lap) {
    const bool keep = lap == laps - 1;
    for (size_t i = 0; i < n; ++i) {
      const float x = (in[i * 2] + in[i * 2 + 1]) * kInputGain;
      const float l = run(0, x), r = run(1, x);
      if (keep) {
        out[i * 2] += l * level;
        out[i * 2 + 1] += r * level;
      }
    }
  }
}

}  // namespace ink
