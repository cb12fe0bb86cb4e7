#pragma once
// The headless sound device: plays nothing, but keeps exactly the books a real device would
// (which clip plays on which channel, for how long, what was dropped, where the music is),
// advanced by tick(), so tests and headless runs can see what the game asked to hear.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ChannelTable.h"
#include "engine/audio/SilentMusic.h"

namespace ink {

class SilentAudioDevice final : public AudioDevice {
 public:
  explicit SilentAudioDevice(int channels = kDefaultChannels) : table_(channels) {}

  using AudioDevice::registerClip;
  using AudioDevice::registerTrack;
  void registerClip(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) override;
  void registerTrack(const std::string& name, std::shared_ptr<const MusicTrack> track) override;
  bool hasClip(std::string_view name) const override { return clips_.find(name) != clips_.end(); }
  bool hasTrack(std::string_view name) const override;
  SoundHandle playOneShot(std::string_view name, float volume = 1.0f) override;
  void stop(SoundHandle handle) override;
  bool isPlaying(SoundHandle handle) const override { return table_.channelOf(handle).has_value(); }
  double clipLength(std::string_view name) const override;
  int channelCount() const override { return table_.size(); }
  MusicSource& music() override { return music_; }
  void tick(double seconds) override;

  // What is sounding now, one entry per busy channel, oldest first.
  std::vector<ChannelSlot> playing() const;
  // The clips started last, in order (also the ones dropped or stopped since): at least the
  // latest kHistoryKept; older ones are forgotten, so a long headless run keeps flat books.
  static constexpr size_t kHistoryKept = 512;
  const std::vector<std::string>& history() const { return history_; }
  int droppedCount() const { return dropped_; }
  SilentMusic& silentMusic() { return music_; }

 private:
  std::map<std::string, double, std::less<>> clips_;  // seconds
  ChannelTable table_;
  SilentMusic music_;
  std::vector<std::string> history_;
  int dropped_ = 0;
};

}  // namespace ink
