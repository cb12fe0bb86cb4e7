#pragma once
// The speaker device over SDL2_mixer: clips as mixer chunks on kDefaultChannels channels, the
// music through Mix_HookMusic fed from our own looping tracks (SdlMusic), so a one-shot can never take the
// music's place. The device is opened as 44.1 kHz stereo int16 and SDL converts to the card.
#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ChannelTable.h"
#include "engine/audio/SdlMusic.h"

struct Mix_Chunk;

namespace ink {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output; throws std::runtime_error when there is none or when another
  // SdlAudioDevice holds it (SDL_mixer has one output per process): fall back to the silent
  // device then.
  explicit SdlAudioDevice(int channels = kDefaultChannels);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  using AudioDevice::registerClip;
  using AudioDevice::registerTrack;
  void registerClip(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) override;
  void registerTrack(const std::string& name, std::shared_ptr<const MusicTrack> track) override;
  bool hasClip(std::string_view name) const override { return clips_.find(name) != clips_.end(); }
  bool hasTrack(std::string_view name) const override;
  SoundHandle playOneShot(std::string_view name, float volume = 1.0f) override;
  void stop(SoundHandle handle) override;
  bool isPlaying(SoundHandle handle) const override;
  double clipLength(std::string_view name) const override;
  int channelCount() const override { return table_.size(); }
  MusicSource& music() override { return music_; }
  void tick(double seconds) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const;
  };
  struct Clip {
    std::shared_ptr<const Pcm16Buffer> pcm;  // the chunk points into these samples
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
  };
  void reapFinished();
  static void hook(void* self, uint8_t* stream, int len);

  std::map<std::string, Clip, std::less<>> clips_;
  ChannelTable table_;
  SdlMusic music_;
  static inline std::atomic<bool> open_{false};  // the mixer's one output is taken
};

}  // namespace ink
