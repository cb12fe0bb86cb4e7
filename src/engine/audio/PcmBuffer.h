#pragma once
// Interleaved stereo sample buffers. Everything we synthesise is 44.1 kHz stereo; float while
// rendering and measuring, int16 for what the sound device keeps.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ink {

constexpr int kAudioSampleRate = 44100;  // frames per second
constexpr int kAudioChannels = 2;        // interleaved left, right

struct PcmBuffer {
  int sampleRate = kAudioSampleRate;  // frames per second
  std::vector<float> samples;         // interleaved L R L R ..., nominal range -1..1

  size_t frames() const { return samples.size() / kAudioChannels; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
  void resizeFrames(size_t n) { samples.assign(n * kAudioChannels, 0.0f); }
  float* frame(size_t i) { return samples.data() + i * kAudioChannels; }
  const float* frame(size_t i) const { return samples.data() + i * kAudioChannels; }
};

struct Pcm16Buffer {
  int sampleRate = kAudioSampleRate;  // frames per second
  std::vector<int16_t> samples;       // interleaved L R

  size_t frames() const { return samples.size() / kAudioChannels; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

// Rounds to int16 with clamping (values beyond full scale would wrap otherwise).
inline Pcm16Buffer toPcm16(const PcmBuffer& in) {
  Pcm16Buffer out;
  out.sampleRate = in.sampleRate;
  out.samples.resize(in.samples.size());
  for (size_t i = 0; i < in.samples.size(); ++i) {
    const float v = std::clamp(in.samples[i], -1.0f, 1.0f);
    out.samples[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

}  // namespace ink
