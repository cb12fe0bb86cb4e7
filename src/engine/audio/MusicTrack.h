#pragma once
// A music track as the speaker device plays it: a loop of known length whose samples are made
// when they are needed, so no track has to be held whole (see SongTrack, PcmTrack).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/PcmBuffer.h"

namespace ink {

// One run through a track from its top, looping for ever.
class MusicPlayhead {
 public:
  virtual ~MusicPlayhead() = default;
  // The next `frames` frames, interleaved stereo int16.
  virtual void render(int16_t* out, size_t frames) = 0;
  // Bytes of samples and buffers it holds.
  virtual size_t bytes() const = 0;
};

class MusicTrack {
 public:
  virtual ~MusicTrack() = default;
  // Frames in one lap of the loop.
  virtual size_t loopFrames() const = 0;
  double seconds() const { return static_cast<double>(loopFrames()) / kAudioSampleRate; }
  virtual std::unique_ptr<MusicPlayhead> start() const = 0;
};

}  // namespace ink
