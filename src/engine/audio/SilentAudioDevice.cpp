/*
 * Keeps the state of a sound device without making sound. Registering stores just a length in
 * seconds, playing books that length on a channel of the table, and tick() ages the busy channels,
 * frees the finished ones and moves the music on by the same time.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace ink {

void SilentAudioDevice::registerClip(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) {
  clips_[name] = pcm->seconds();
}

void SilentAudioDevice::registerTrack(const std::string& name, std::shared_ptr<const MusicTrack> track) {
  music_.trackArrived(name, track->seconds());
}

bool SilentAudioDevice::hasTrack(std::string_view name) const {
  return music_.lengths_.find(name) != music_.lengths_.end();
}

SoundHandle SilentAudioDevice::playOneShot(std::string_view name, float volume) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return kNoSound;
  const ChannelTable::Start s = table_.start(it->first, it->second, std::clamp(volume, 0.0f, 1.0f));
  if (s.dropped != kNoSound) ++dropped_;
  // Trimming waits for 1024 entries and then erases the oldest 512 at once, so the costly shift is
  // rare and the latest 512 always survive.
  if (history_.size() >= 2 * kHistoryKept) history_.erase(history_.begin(), history_.begin() + kHistoryKept);
  history_.push_back(it->first);
  return s.handle;
}

void SilentAudioDevice::stop(SoundHandle handle) {
  // A handle that no longer has a channel is ignored.
  if (auto ch = table_.channelOf(handle)) table_.release(*ch);
}

double SilentAudioDevice::clipLength(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? 0.0 : it->second;
}

void SilentAudioDevice::tick(double seconds) {
  for (int i = 0; i < table_.size(); ++i) {
    ChannelSlot& s = table_.slot(i);
    if (s.handle == kNoSound) continue;
    s.elapsed += seconds;
    // With ticks of 0.4 s, a 1 s clip is freed on the third, at 1.2 s.
    if (s.elapsed >= s.length) table_.release(i);
  }
  music_.advance(seconds);
}

std::vector<ChannelSlot> SilentAudioDevice::playing() const {
  std::vector<ChannelSlot> out;
  for (int i = 0; i < table_.size(); ++i) {
    if (table_.slot(i).handle != kNoSound) out.push_back(table_.slot(i));
  }
  std::sort(out.begin(), out.end(), [](const ChannelSlot& a, const ChannelSlot& b) { return a.order < b.order; });
  return out;
}

}  // namespace ink
