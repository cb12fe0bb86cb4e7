/*
 * Streams the current track through a ring shared by two threads: the producer renders pieces into
 * it and the audio callback takes frames out. Control calls only swap the track and raise the
 * generation under the mutex; the producer notices the new number, drops its old playhead and
 * starts another. Rendering runs with the mutex released, so the audio callback does not wait for
 * it.
 */
#include "engine/audio/SdlMusic.h"

#include <algorithm>
#include <cmath>

namespace ink {

SdlMusic::SdlMusic() : ahead_(kAheadFrames * kAudioChannels, 0) {
  producer_ = std::thread([this] { produce(); });
}

SdlMusic::~SdlMusic() {
  {
    // Set under the mutex so the producer cannot check the flag, miss the change and then sleep
    // through the wake-up.
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  producer_.join();
}

void SdlMusic::restartLocked(std::shared_ptr<const MusicTrack> track) {
  current_ = std::move(track);
  ++generation_;
  readAt_ = buffered_ = 0;
  played_ = 0;
  wake_.notify_all();
}

// An unknown name is remembered with nothing to play, and trackArrived starts it once it is
// registered. Playing the current name again restarts it from the top.
void SdlMusic::play(std::string_view track) {
  std::lock_guard lock(mutex_);
  track_ = std::string(track);
  auto it = tracks_.find(track);
  restartLocked(it == tracks_.end() ? nullptr : it->second);
}

void SdlMusic::stop() {
  std::lock_guard lock(mutex_);
  track_.clear();
  restartLocked(nullptr);
}

bool SdlMusic::isPlaying() const {
  std::lock_guard lock(mutex_);
  return current_ != nullptr;
}

std::string SdlMusic::track() const {
  std::lock_guard lock(mutex_);
  return track_;
}

double SdlMusic::position() const {
  std::lock_guard lock(mutex_);
  if (!current_ || current_->loopFrames() == 0) return 0.0;
  // Counts frames handed to the card, not frames made: 485100 played in a loop of 441000 gives 1.0
  // second.
  return static_cast<double>(played_ % current_->loopFrames()) / kAudioSampleRate;
}

size_t SdlMusic::bytes() const {
  return ahead_.capacity() * sizeof(int16_t) + kPieceFrames * kAudioChannels * sizeof(int16_t) + headBytes_.load();
}

bool SdlMusic::hasTrack(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return tracks_.find(name) != tracks_.end();
}

void SdlMusic::trackArrived(const std::string& name, std::shared_ptr<const MusicTrack> track) {
  std::lock_guard lock(mutex_);
  tracks_[name] = track;
  // A replaced track restarts; a track that was waiting begins now.
  if (name == track_) restartLocked(std::move(track));
}

void SdlMusic::produce() {
  std::unique_ptr<MusicPlayhead> head;
  uint64_t headFor = 0;  // the generation `head` plays
  std::vector<int16_t> piece(kPieceFrames * kAudioChannels);
  std::unique_lock lock(mutex_);
  for (;;) {
    // Both generations begin at 0, so the thread sleeps until the first restart. Later it renders
    // only when a whole piece fits: with 14336 frames buffered, exactly 2048 are free, so unread
    // frames are not overwritten.
    wake_.wait(lock,
               [&] { return quit_ || headFor != generation_ || (head && kAheadFrames - buffered_ >= kPieceFrames); });
    if (quit_) return;
    if (headFor != generation_) {
      headFor = generation_;
      std::shared_ptr<const MusicTrack> track = current_;
      lock.unlock();
      // The old playhead goes first, so two tracks' buffers are never held at once.
      head.reset();
      headBytes_.store(0);
      head = track ? track->start() : nullptr;
      headBytes_.store(head ? head->bytes() : 0);
      lock.lock();
      // Back to the wait, because another restart may have come while the mutex was released.
      continue;
    }
    lock.unlock();
    head->render(piece.data(), kPieceFrames);
    lock.lock();
    if (headFor != generation_) continue;  // restarted meanwhile: this piece belongs to nothing
    size_t at = (readAt_ + buffered_) % kAheadFrames;
    for (size_t i = 0; i < kPieceFrames; ++i) {
      std::copy_n(piece.data() + i * kAudioChannels, kAudioChannels, ahead_.data() + at * kAudioChannels);
      if (++at == kAheadFrames) at = 0;
    }
    buffered_ += kPieceFrames;
  }
}

void SdlMusic::mix(int16_t* out, int frames) {
  std::fill(out, out + frames * kAudioChannels, int16_t{0});
  {
    std::lock_guard lock(mutex_);
    if (!current_) return;
    const float target = muted_.load() ? 0.0f : 1.0f;
    const float step = 1.0f / 220.0f;  // full swing in 5 ms
    // Frames not made yet (the first moments of a track) stay silent rather than skipped.
    const size_t n = std::min(static_cast<size_t>(frames), buffered_);
    for (size_t i = 0; i < n; ++i) {
      // The gain moves one step per frame and stops exactly at the target. Muted frames are still
      // consumed, so the track's position keeps advancing in silence.
      if (gain_ < target) gain_ = std::min(target, gain_ + step);
      if (gain_ > target) gain_ = std::max(target, gain_ - step);
      const int16_t* src = ahead_.data() + readAt_ * kAudioChannels;
      for (int c = 0; c < kAudioChannels; ++c) {
        out[i * kAudioChannels + c] = static_cast<int16_t>(std::lround(src[c] * gain_));
      }
      if (++readAt_ == kAheadFrames) readAt_ = 0;
    }
    buffered_ -= n;
    played_ += n;
  }
  wake_.notify_one();
}

}  // namespace ink
