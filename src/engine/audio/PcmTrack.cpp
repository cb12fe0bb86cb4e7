/*
 * Plays a loop held whole as int16 samples; each start gives a playhead with its own position,
 * which shares ownership of the samples and so may outlive the track.
 */
#include "engine/audio/PcmTrack.h"

#include <algorithm>

namespace ink {
namespace {

class PcmPlayhead final : public MusicPlayhead {
 public:
  explicit PcmPlayhead(std::shared_ptr<const Pcm16Buffer> pcm) : pcm_(std::move(pcm)) {}
  void render(int16_t* out, size_t frames) override {
    const size_t n = pcm_->frames();
    if (n == 0) {
      std::fill(out, out + frames * kAudioChannels, int16_t{0});
      return;
    }
    while (frames > 0) {
      // Each copy stops at the loop's end: with n = 100, frame_ = 90 and 30 frames wanted, it
      // takes 10, wraps to 0, then takes 20.
      const size_t take = std::min(frames, n - frame_);
      std::copy_n(pcm_->samples.data() + frame_ * kAudioChannels, take * kAudioChannels, out);
      out += take * kAudioChannels;
      frames -= take;
      frame_ = (frame_ + take) % n;
    }
  }
  size_t bytes() const override { return pcm_->samples.size() * sizeof(int16_t); }

 private:
  std::shared_ptr<const Pcm16Buffer> pcm_;
  size_t frame_ = 0;
};

}  // namespace

std::unique_ptr<MusicPlayhead> PcmTrack::start() const { return std::make_unique<PcmPlayhead>(pcm_); }

}  // namespace ink
