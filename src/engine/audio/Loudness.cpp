/*
 * Measures peak and gated loudness and derives the gain that levels a sound. Samples pass through
 * a shelf and a high-pass filter per channel; their squared outputs feed a sliding window whose
 * mean is stored at every hop, and levels() gates and averages those stored means. Filter and
 * window state persist between add() calls, so a stream may be fed in pieces of any size. The
 * buffer functions run the same meter over a whole buffer.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace ink {
namespace {

struct Biquad {
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
  // The update order matters: z1 needs the z2 of the previous sample, so z2 is overwritten last.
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

// The floor keeps log10 finite for zero energy, giving about -300.7, far below the gates.
double toLufs(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-30)); }

}  // namespace

float peakDbfs(const PcmBuffer& buf) {
  float peak = 0.0f;
  for (float s : buf.samples) peak = std::max(peak, std::fabs(s));
  // A peak of 0.5 gives about -6.02 dB; zero has no logarithm and gets kSilenceDb.
  return peak > 0.0f ? 20.0f * std::log10(peak) : kSilenceDb;
}

struct LoudnessMeter::State {
  std::array<Biquad, kAudioChannels> shelf, highPass;
  size_t block;                // frames per measuring block (100 ms)
  size_t hop;                  // frames between block starts (75 % overlap)
  std::vector<double> window;  // the last `block` frame energies, as a ring
  double windowSum = 0.0;
  size_t frames = 0;  // fed so far
  float peak = 0.0f;
  std::vector<double> blocks;  // mean energy of every whole block
};

LoudnessMeter::LoudnessMeter(int sampleRate) : s_(std::make_unique<State>()) {
  for (int c = 0; c < kAudioChannels; ++c) {
    s_->shelf[c] = shelfStage(sampleRate);
    s_->highPass[c] = highPassStage(sampleRate);
  }
  // At 48000 Hz a block is 4800 frames and a hop 1200. The rate must be at least 10, because add()
  // takes a remainder by `block`.
  s_->block = static_cast<size_t>(sampleRate / 10);
  s_->hop = std::max<size_t>(1, s_->block / 4);
  s_->window.assign(s_->block, 0.0);
}
// The destructor and moves are defined here, where State is a complete type, as unique_ptr needs.
// A moved-from meter has no state and may only be assigned to or destroyed.
LoudnessMeter::~LoudnessMeter() = default;
LoudnessMeter::LoudnessMeter(LoudnessMeter&&) noexcept = default;
LoudnessMeter& LoudnessMeter::operator=(LoudnessMeter&&) noexcept = default;

void LoudnessMeter::add(const float* samples, size_t frames) {
  State& s = *s_;
  for (size_t i = 0; i < frames; ++i) {
    double e = 0.0;
    for (int c = 0; c < kAudioChannels; ++c) {
      const float x = samples[i * kAudioChannels + c];
      s.peak = std::max(s.peak, std::fabs(x));
      const double y = s.highPass[c].run(s.shelf[c].run(x));
      e += y * y;
    }
    // The slot still holds the energy from one block ago, or 0 at the start; swapping it for the
    // new one updates the sum without adding up the whole window.
    double& slot = s.window[s.frames % s.block];
    s.windowSum += e - slot;
    slot = e;
    ++s.frames;
    // With a block of 4800 and a hop of 1200, means are stored after 4800, 6000, 7200 frames and
    // so on. Rounding in the running sum can leave it slightly below zero, hence the clamp.
    if (s.frames >= s.block && (s.frames - s.block) % s.hop == 0)
      s.blocks.push_back(std::max(s.windowSum, 0.0) / s.block);
  }
}

AudioLevels LoudnessMeter::levels() const {
  const State& s = *s_;
  AudioLevels out;
  out.peakDbfs = s.peak > 0.0f ? 20.0f * std::log10(s.peak) : kSilenceDb;
  // Works on a copy, so levels() can be called midway and feeding can go on.
  std::vector<double> blocks = s.blocks;
  if (blocks.empty() && s.frames > 0) blocks.push_back(std::max(s.windowSum, 0.0) / s.frames);  // shorter than a block
  auto gatedMean = [&](double thresholdLufs) {
    double sum = 0.0;
    size_t count = 0;
    for (double z : blocks) {
      if (toLufs(z) > thresholdLufs) {
        sum += z;
        ++count;
      }
    }
    // Mean energies are never negative, so -1 can mark that no block passed the gate.
    return count ? sum / count : -1.0;
  };
  const double absolute = gatedMean(-70.0);
  if (absolute < 0.0) return out;
  // With equal numbers of blocks at -20 and -50, the first mean is about -23, the gate becomes
  // -33, the quiet blocks drop out and the result is -20.
  const double relative = gatedMean(toLufs(absolute) - 10.0);
  out.loudness = static_cast<float>(toLufs(relative < 0.0 ? absolute : relative));
  return out;
}

// With loudness -23, peak -3, target -16 and ceiling -1, the target asks for 7 dB but the ceiling
// allows 1.99, so 1.99 is returned.
float levellingGainDb(const AudioLevels& lv, float targetLoudness, float ceilingDbfs) {
  if (lv.peakDbfs <= kSilenceDb) return 0.0f;
  // The small margin keeps float rounding from landing a hair above the ceiling.
  return std::min(targetLoudness - lv.loudness, ceilingDbfs - 0.01f - lv.peakDbfs);
}

float loudnessOf(const PcmBuffer& buf) {
  LoudnessMeter meter(buf.sampleRate);
  meter.add(buf.samples.data(), buf.frames());
  return meter.levels().loudness;
}

AudioLevels measureLevels(const PcmBuffer& buf) { return {peakDbfs(buf), loudnessOf(buf)}; }

void levelTo(PcmBuffer& buf, float targetLoudness, float ceilingDbfs) {
  const AudioLevels lv = measureLevels(buf);
  if (lv.peakDbfs <= kSilenceDb) return;
  const float g = dbToGain(levellingGainDb(lv, targetLoudness, ceilingDbfs));
  for (float& s : buf.samples) s *= g;
}

}  // namespace ink
