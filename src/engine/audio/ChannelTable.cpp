/*
 * Assigns one-shots to channels and gives each a handle and a start order. It only keeps the
 * books: the caller must silence the sound reported in `dropped`.
 */
#include "engine/audio/ChannelTable.h"

namespace ink {

ChannelTable::Start ChannelTable::start(const std::string& clip, double length, float volume) {
  int chosen = -1;
  for (int i = 0; i < size() && chosen < 0; ++i) {
    if (slots_[static_cast<size_t>(i)].handle == kNoSound) chosen = i;
  }
  Start s;
  if (chosen < 0) {
    chosen = 0;
    // Start orders of 7, 3 and 5 pick channel 1.
    for (int i = 1; i < size(); ++i) {
      if (slots_[static_cast<size_t>(i)].order < slots_[static_cast<size_t>(chosen)].order) chosen = i;
    }
    s.dropped = slots_[static_cast<size_t>(chosen)].handle;
  }
  ChannelSlot& slot = slots_[static_cast<size_t>(chosen)];
  slot.handle = nextHandle_++;
  // After 4294967295 the counter wraps to 0, which means "no sound", so it is skipped.
  if (nextHandle_ == kNoSound) nextHandle_ = 1;
  slot.clip = clip;
  slot.order = nextOrder_++;
  slot.elapsed = 0.0;
  slot.length = length;
  slot.volume = volume;
  s.channel = chosen;
  s.handle = slot.handle;
  return s;
}

std::optional<int> ChannelTable::channelOf(SoundHandle handle) const {
  // Free slots hold kNoSound, so searching for it would find a free channel.
  if (handle == kNoSound) return std::nullopt;
  for (int i = 0; i < size(); ++i) {
    if (slots_[static_cast<size_t>(i)].handle == handle) return i;
  }
  return std::nullopt;
}

}  // namespace ink
