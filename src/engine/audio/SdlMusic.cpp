#include "engine/audio/SdlMusic.h"

#include <algorithm>
#include <cmath>

namespace ink {

void SdlMusic::play(std::string_view track) {
  std::lock_guard lock(mutex_);
  track_ = std::string(track);
  auto it = tracks_.find(track);
  current_ = it == tracks_.end() ? nullptr : it->second;
  frame_ = 0;
}

void SdlMusic::stop() {
  std::lock_guard lock(mutex_);
  track_.clear();
  current_ = nullptr;
  frame_ = 0;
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
  return current_ ? static_cast<double>(frame_) / current_->sampleRate : 0.0;
}

void SdlMusic::trackArrived(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) {
  std::lock_guard lock(mutex_);
  tracks_[name] = pcm;
  if (name == track_) {
    current_ = std::move(pcm);
    frame_ = 0;
  }
}

void SdlMusic::mix(int16_t* out, int frames) {
  std::fill(out, out + frames * kAudioChannels, int16_t{0});
  std::lock_guard lock(mutex_);
  if (!current_ || current_->frames() == 0) return;
  const float target = muted_.load() ? 0.0f : 1.0f;
  const float step = 1.0f / 220.0f;  // full swing in 5 ms
  const size_t n = current_->frames();
  const int16_t* src = current_->samples.data();
  for (int i = 0; i < frames; ++i) {
    if (gain_ < target) gain_ = std::min(target, gain_ + step);
    if (gain_ > target) gain_ = std::max(target, gain_ - step);
    for (int c = 0; c < kAudioChannels; ++c) {
      out[i * kAudioChannels + c] = static_cast<int16_t>(std::lround(src[frame_ * kAudioChannels + c] * gain_));
    }
    if (++frame_ >= n) frame_ = 0;
  }
}

}  // namespace ink
