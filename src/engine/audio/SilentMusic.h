#pragma once
// The silent device's music source: keeps the track, the loop position and what was heard.
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace ink {

class SilentAudioDevice;

class SilentMusic final : public MusicSource {
 public:
  void play(std::string_view track) override;
  void stop() override;
  void setMuted(bool muted) override { muted_ = muted; }
  bool isMuted() const override { return muted_; }
  bool isPlaying() const override { return length_ > 0.0; }
  std::string track() const override { return track_; }
  double position() const override { return position_; }

  // Seconds of the loop heard while unmuted since the track started (for tests).
  double audibleSeconds() const { return audible_; }

 private:
  friend class SilentAudioDevice;
  void advance(double seconds);
  void trackArrived(const std::string& name, double length);

  std::map<std::string, double, std::less<>> lengths_;  // registered tracks, seconds
  std::string track_;
  double length_ = 0.0;  // 0 = not running
  double position_ = 0.0;
  double audible_ = 0.0;
  bool muted_ = false;
};

}  // namespace ink
