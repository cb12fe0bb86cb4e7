#pragma once
// The sound output the game talks to: named one-shot clips on a fixed set of channels and one
// looping music source. Backends: SdlAudioDevice (speakers) and SilentAudioDevice (headless,
// same bookkeeping, driven by tick()).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/MusicTrack.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/PcmTrack.h"

namespace ink {

using SoundHandle = uint32_t;
constexpr SoundHandle kNoSound = 0;

// Background music: one track at a time, looping. Muting silences it at once but lets it run on,
// so unmuting resumes where the loop has got to.
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Starts `track` from its beginning. A track not registered yet starts when it arrives.
  virtual void play(std::string_view track) = 0;
  virtual void stop() = 0;
  virtual void setMuted(bool muted) = 0;
  virtual bool isMuted() const = 0;
  // True while a track runs (muted or not); false while stopped or still waiting for the track.
  virtual bool isPlaying() const = 0;
  // The track asked for last, "" after stop().
  virtual std::string track() const = 0;
  // Seconds into the loop.
  virtual double position() const = 0;
  // Bytes of samples and buffers held for the music.
  virtual size_t bytes() const { return 0; }
};

class AudioDevice {
 public:
  static constexpr int kDefaultChannels = 24;  // enough for a busy fight

  virtual ~AudioDevice() = default;

  // Clips are shared, not copied; registering a name again replaces the clip.
  virtual void registerClip(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) = 0;
  // A track makes its samples as it plays; registering a name again replaces it.
  virtual void registerTrack(const std::string& name, std::shared_ptr<const MusicTrack> track) = 0;
  // The same from float samples (tests, tools): rounded to int16, a track held as samples.
  void registerClip(const std::string& name, const PcmBuffer& pcm) {
    registerClip(name, std::make_shared<const Pcm16Buffer>(toPcm16(pcm)));
  }
  void registerTrack(const std::string& name, const PcmBuffer& pcm) { registerTrack(name, PcmTrack::of(pcm)); }
  virtual bool hasClip(std::string_view name) const = 0;
  virtual bool hasTrack(std::string_view name) const = 0;

  // Plays the clip once at volume 0..1 on a free channel; with every channel busy the one-shot
  // that started first is cut off for it (music never is). kNoSound for an unknown clip.
  virtual SoundHandle playOneShot(std::string_view name, float volume = 1.0f) = 0;
  virtual void stop(SoundHandle handle) = 0;
  virtual bool isPlaying(SoundHandle handle) const = 0;
  // Seconds; 0 for an unknown clip.
  virtual double clipLength(std::string_view name) const = 0;
  virtual int channelCount() const = 0;

  virtual MusicSource& music() = 0;

  // Advances the device by `seconds`: the silent device moves its clocks; the speaker device
  // only tidies finished channels (its clock is the sound card).
  virtual void tick(double seconds) = 0;
};

}  // namespace ink
