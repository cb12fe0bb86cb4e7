#pragma once
// Which one-shot plays on which channel, shared by both devices so they drop the same sound
// when a fight runs out of channels: a free channel if there is one, else the oldest one-shot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace ink {

struct ChannelSlot {
  SoundHandle handle = kNoSound;  // kNoSound = free
  std::string clip;
  uint64_t order = 0;    // start order, lower is older
  double elapsed = 0.0;  // seconds played (kept by the silent device)
  double length = 0.0;   // seconds
  float volume = 1.0f;   // 0..1
};

class ChannelTable {
 public:
  explicit ChannelTable(int channels) : slots_(static_cast<size_t>(channels > 0 ? channels : 1)) {}

  struct Start {
    int channel = -1;
    SoundHandle handle = kNoSound;
    SoundHandle dropped = kNoSound;  // the one-shot cut off to make room, if any
  };
  Start start(const std::string& clip, double length, float volume);
  void release(int channel) { slots_[static_cast<size_t>(channel)] = ChannelSlot{}; }
  std::optional<int> channelOf(SoundHandle handle) const;

  int size() const { return static_cast<int>(slots_.size()); }
  const ChannelSlot& slot(int channel) const { return slots_[static_cast<size_t>(channel)]; }
  ChannelSlot& slot(int channel) { return slots_[static_cast<size_t>(channel)]; }

 private:
  std::vector<ChannelSlot> slots_;
  SoundHandle nextHandle_ = 1;
  uint64_t nextOrder_ = 1;
};

}  // namespace ink
