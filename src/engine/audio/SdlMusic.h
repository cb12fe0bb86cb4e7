#pragma once
// The speaker device's music source: the current track's PCM, fed to the mixer's music hook
// on the audio thread, looping, with a 5 ms ramp on mute so switching never clicks.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace ink {

class SdlAudioDevice;

class SdlMusic final : public MusicSource {
 public:
  void play(std::string_view track) override;
  void stop() override;
  void setMuted(bool muted) override { muted_.store(muted); }
  bool isMuted() const override { return muted_.load(); }
  bool isPlaying() const override;
  std::string track() const override;
  double position() const override;

 private:
  friend class SdlAudioDevice;
  void mix(int16_t* out, int frames);  // audio thread
  void trackArrived(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm);

  mutable std::mutex mutex_;  // guards everything below except muted_
  std::map<std::string, std::shared_ptr<const Pcm16Buffer>, std::less<>> tracks_;
  std::string track_;
  std::shared_ptr<const Pcm16Buffer> current_;
  size_t frame_ = 0;
  float gain_ = 1.0f;  // follows the mute switch over a few milliseconds, so muting never clicks
  std::atomic<bool> muted_{false};
};

}  // namespace ink
