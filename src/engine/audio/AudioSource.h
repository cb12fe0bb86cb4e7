#pragma once
// A sound source on a scene object, over the world's AudioDevice service. A one-shot source
// plays clips on the device's channels (and cuts them off when its object goes); a looping
// source is the music: it plays its clip as the device's music track, and muting it silences
// the music at once. Without an AudioDevice service every call quietly does nothing.
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace ink {

class AudioSource : public Component {
 public:
  std::string clip;          // clip name (or music track name when looping); "" = none
  float volume = 1.0f;       // 0..1
  bool loop = false;         // true: this is the music source
  bool playOnAwake = false;  // Play() as the source first comes alive

  // Plays `clip`: a one-shot, or (looping) starts it as the music from the top.
  void Play();
  // Plays another clip once on this source at volume * volumeScale; never touches the music.
  void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
  // Stops this source's one-shots, or the music when looping.
  void Stop();
  bool isPlaying() const;
  // Muting a looping source mutes the music at once; a muted one-shot source stops its sounds
  // and starts no new ones.
  void setMute(bool mute);
  bool mute() const { return mute_; }
  // Seconds of `clip`; 0 when it is unknown or there is no device.
  double clipLength() const;

  void Awake() override;
  void OnDestroy() override;
  const char* typeName() const override { return "AudioSource"; }

 private:
  AudioDevice* device() const;
  void forgetFinished();

  std::vector<SoundHandle> handles_;  // one-shots started here that may still sound
  bool mute_ = false;
};

}  // namespace ink
