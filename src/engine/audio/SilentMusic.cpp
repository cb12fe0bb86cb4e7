/*
 * Models looping music as a position that wraps at the track's length.
 */
#include "engine/audio/SilentMusic.h"

#include <cmath>

namespace ink {

void SilentMusic::play(std::string_view track) {
  track_ = std::string(track);
  position_ = 0.0;
  audible_ = 0.0;
  auto it = lengths_.find(track);
  // An unregistered track keeps its name with length 0, so trackArrived() can still start it.
  length_ = it == lengths_.end() ? 0.0 : it->second;
}

void SilentMusic::stop() {
  track_.clear();
  length_ = 0.0;
  position_ = 0.0;
}

void SilentMusic::advance(double seconds) {
  if (length_ <= 0.0) return;
  // In a 10 s loop, 9 s plus 3 s gives 2 s; muting does not hold the position back.
  position_ = std::fmod(position_ + seconds, length_);
  if (!muted_) audible_ += seconds;
}

void SilentMusic::trackArrived(const std::string& name, double length) {
  lengths_[name] = length;
  if (name == track_) {
    // A replaced track restarts; a track that was waiting begins now.
    length_ = length;
    position_ = 0.0;
  }
}

}  // namespace ink
