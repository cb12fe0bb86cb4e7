#pragma once
// A synthesised song as a music track: the notes and the levelling gain, a few kilobytes; each
// playhead is a SongStream that makes the samples as they are played.
#include <memory>

#include "engine/audio/MusicTrack.h"
#include "engine/audio/SongTypes.h"

namespace ink {

class SongTrack final : public MusicTrack {
 public:
  // `gain` (linear) levels the song (measureSongLevels).
  SongTrack(std::shared_ptr<const Song> song, float gain);

  size_t loopFrames() const override { return loopFrames_; }
  std::unique_ptr<MusicPlayhead> start() const override;
  float gain() const { return gain_; }

 private:
  std::shared_ptr<const Song> song_;
  float gain_;
  size_t loopFrames_;
};

}  // namespace ink
