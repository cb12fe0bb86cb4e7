#pragma once
// A loop held as samples: short loops and tests; the game's music is made as it plays.
#include "engine/audio/MusicTrack.h"

namespace ink {

class PcmTrack final : public MusicTrack {
 public:
  explicit PcmTrack(Pcm16Buffer pcm) : pcm_(std::make_shared<const Pcm16Buffer>(std::move(pcm))) {}
  static std::shared_ptr<const PcmTrack> of(const PcmBuffer& pcm) {
    return std::make_shared<const PcmTrack>(toPcm16(pcm));
  }

  size_t loopFrames() const override { return pcm_->frames(); }
  std::unique_ptr<MusicPlayhead> start() const override;

 private:
  std::shared_ptr<const Pcm16Buffer> pcm_;  // shared with the playheads
};

}  // namespace ink
