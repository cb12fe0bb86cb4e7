#pragma once
// Level measures used to balance our clips and music: sample peak in dBFS and a loudness in
// the spirit of EBU R128 (K-weighted, 100 ms blocks with 75 % overlap, absolute gate at -70 and
// relative gate 10 dB under the ungated mean), so silence and tails do not pull it down.
#include <memory>

#include "engine/audio/PcmBuffer.h"

namespace ink {

constexpr float kSilenceDb = -120.0f;  // what an all-zero buffer measures

struct AudioLevels {
  float peakDbfs = kSilenceDb;  // highest absolute sample, dB relative to full scale
  float loudness = kSilenceDb;  // K-weighted gated loudness, LUFS-like
};

// The same measures over a stream fed piece by piece (music too long to hold whole).
class LoudnessMeter {
 public:
  explicit LoudnessMeter(int sampleRate = kAudioSampleRate);
  ~LoudnessMeter();
  LoudnessMeter(LoudnessMeter&&) noexcept;
  LoudnessMeter& operator=(LoudnessMeter&&) noexcept;
  // Interleaved stereo frames.
  void add(const float* samples, size_t frames);
  AudioLevels levels() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// The gain in dB that brings measured `levels` to `targetLoudness` with the peak at most at
// `ceilingDbfs`; 0 for silence.
float levellingGainDb(const AudioLevels& levels, float targetLoudness, float ceilingDbfs = -1.0f);

float peakDbfs(const PcmBuffer& buf);
float loudnessOf(const PcmBuffer& buf);
AudioLevels measureLevels(const PcmBuffer& buf);

// Scales the buffer to `targetLoudness`; if that would push the peak over `ceilingDbfs`, the
// gain is reduced so the peak sits exactly at the ceiling.
void levelTo(PcmBuffer& buf, float targetLoudness, float ceilingDbfs = -1.0f);

inline float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace ink
