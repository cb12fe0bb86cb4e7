/*
 * Offers a song as a music track whose playheads synthesise it while they play.
 */
#include "engine/audio/SongTrack.h"

#include "engine/audio/Sequencer.h"
#include "engine/audio/SongStream.h"

namespace ink {
namespace {

// Passes the playhead calls on to a stream of its own, which holds the position.
class SongPlayhead final : public MusicPlayhead {
 public:
  SongPlayhead(std::shared_ptr<const Song> song, float gain) : stream_(std::move(song), gain) {}
  void render(int16_t* out, size_t frames) override { stream_.render(out, frames); }
  size_t bytes() const override { return stream_.bytes(); }

 private:
  SongStream stream_;
};

}  // namespace

SongTrack::SongTrack(std::shared_ptr<const Song> song, float gain)
    : song_(std::move(song)), gain_(gain), loopFrames_(Sequencer::loopFrames(*song_)) {}

// Each call gives an independent playhead at the song's beginning; the playheads share the one
// const Song.
std::unique_ptr<MusicPlayhead> SongTrack::start() const { return std::make_unique<SongPlayhead>(song_, gain_); }

}  // namespace ink
