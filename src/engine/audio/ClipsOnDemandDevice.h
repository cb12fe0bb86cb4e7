#pragma once
// The device the world talks to while the clips may still be in the making: every question about
// a clip first has them delivered to the real device (waiting for the workers if they are not
// done), so whether a clip exists, how long it is and what a one-shot does never depend on how
// fast synthesis ran. Music and the clock go straight through.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioDevice.h"

namespace ink {

class ClipsOnDemandDevice final : public AudioDevice {
 public:
  // `deliverClips` hands the made clips to `inner`; it is called before every clip question and
  // must be cheap once they are there.
  ClipsOnDemandDevice(AudioDevice& inner, std::function<void()> deliverClips)
      : inner_(inner), deliver_(std::move(deliverClips)) {}

  using AudioDevice::registerClip;
  using AudioDevice::registerTrack;
  // The workers' clips go first, so a clip registered here is not replaced by them later.
  void registerClip(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) override {
    deliver_();
    inner_.registerClip(name, std::move(pcm));
  }
  void registerTrack(const std::string& name, std::shared_ptr<const MusicTrack> track) override {
    inner_.registerTrack(name, std::move(track));
  }
  bool hasClip(std::string_view name) const override {
    deliver_();
    return inner_.hasClip(name);
  }
  bool hasTrack(std::string_view name) const override { return inner_.hasTrack(name); }
  SoundHandle playOneShot(std::string_view name, float volume = 1.0f) override {
    deliver_();
    return inner_.playOneShot(name, volume);
  }
  void stop(SoundHandle handle) override { inner_.stop(handle); }
  bool isPlaying(SoundHandle handle) const override { return inner_.isPlaying(handle); }
  double clipLength(std::string_view name) const override {
    deliver_();
    return inner_.clipLength(name);
  }
  int channelCount() const override { return inner_.channelCount(); }
  MusicSource& music() override { return inner_.music(); }
  void tick(double seconds) override { inner_.tick(seconds); }

  AudioDevice& inner() { return inner_; }

 private:
  AudioDevice& inner_;
  std::function<void()> deliver_;
};

}  // namespace ink
