#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ink {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages (high shelf around 1.7 kHz, high pass around 38 Hz) from their
// analogue parameters, so they fit any sample rate.
Biquad shelfStage(double fs) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / fs);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPassStage(double fs) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / fs);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toLufs(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-30)); }

}  // namespace

float peakDbfs(const PcmBuffer& buf) {
  float peak = 0.0f;
  for (float s : buf.samples) peak = std::max(peak, std::fabs(s));
  return peak > 0.0f ? 20.0f * std::log10(peak) : kSilenceDb;
}

float loudnessOf(const PcmBuffer& buf) {
  const size_t n = buf.frames();
  if (n == 0) return kSilenceDb;
  // Per-frame K-weighted energy, summed over both channels.
  std::vector<double> energy(n, 0.0);
  for (int c = 0; c < kAudioChannels; ++c) {
    Biquad a = shelfStage(buf.sampleRate), b = highPassStage(buf.sampleRate);
    for (size_t i = 0; i < n; ++i) {
      const double y = b.run(a.run(buf.samples[i * kAudioChannels + c]));
      energy[i] += y * y;
    }
  }
  std::vector<double> prefix(n + 1, 0.0);
  for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + energy[i];

  const size_t block = std::min<size_t>(n, static_cast<size_t>(buf.sampleRate / 10));
  const size_t hop = std::max<size_t>(1, block / 4);
  std::vector<double> blocks;
  for (size_t s = 0; s + block <= n; s += hop) blocks.push_back((prefix[s + block] - prefix[s]) / block);

  auto gatedMean = [&](double thresholdLufs) {
    double sum = 0.0;
    size_t count = 0;
    for (double z : blocks) {
      if (toLufs(z) > thresholdLufs) {
        sum += z;
        ++count;
      }
    }
    return count ? sum / count : -1.0;
  };
  const double absolute = gatedMean(-70.0);
  if (absolute < 0.0) return kSilenceDb;
  const double relative = gatedMean(toLufs(absolute) - 10.0);
  return static_cast<float>(toLufs(relative < 0.0 ? absolute : relative));
}

AudioLevels measureLevels(const PcmBuffer& buf) { return {peakDbfs(buf), loudnessOf(buf)}; }

void levelTo(PcmBuffer& buf, float targetLoudness, float ceilingDbfs) {
  const AudioLevels lv = measureLevels(buf);
  if (lv.peakDbfs <= kSilenceDb) return;
  // The small margin keeps float rounding from landing a hair above the ceiling.
  const float gainDb = std::min(targetLoudness - lv.loudness, ceilingDbfs - 0.01f - lv.peakDbfs);
  const float g = dbToGain(gainDb);
  for (float& s : buf.samples) s *= g;
}

}  // namespace ink
