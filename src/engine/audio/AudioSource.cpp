/*
 * Plays sound for a scene object through two routes: a looping source drives the device's single
 * music source, while other playback goes to one-shot channels whose handles are kept in handles_.
 * Those handles are what Stop, muting and OnDestroy use to silence just this source's sounds. The
 * device is looked up on every call, and a missing one ends the call early.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/World.h"

namespace ink {

AudioDevice* AudioSource::device() const { return world().service<AudioDevice>(); }

void AudioSource::forgetFinished() {
  AudioDevice* d = device();
  // Without a device nothing can be sounding, so the whole list is dropped.
  std::erase_if(handles_, [d](SoundHandle h) { return !d || !d->isPlaying(h); });
}

void AudioSource::Play() {
  AudioDevice* d = device();
  if (!d || clip.empty()) return;
  if (loop) {
    // The mute state goes first, so a muted source starts its music already silent.
    d->music().setMuted(mute_);
    d->music().play(clip);
    return;
  }
  PlayOneShot(clip);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
  AudioDevice* d = device();
  if (!d || mute_) return;
  // Pruning before each new shot keeps handles_ from growing with every sound ever played.
  forgetFinished();
  // A volume of 0.8 with a scale of 2 gives 1.6, which is clamped to 1.
  const SoundHandle h = d->playOneShot(clipName, std::clamp(volume * volumeScale, 0.0f, 1.0f));
  if (h != kNoSound) handles_.push_back(h);
}

void AudioSource::Stop() {
  AudioDevice* d = device();
  if (!d) return;
  // The music source is shared, so it is stopped only while it still has this source's clip as its
  // track.
  if (loop && d->music().track() == clip) d->music().stop();
  for (SoundHandle h : handles_) d->stop(h);
  handles_.clear();
}

bool AudioSource::isPlaying() const {
  AudioDevice* d = device();
  if (!d) return false;
  if (loop && d->music().track() == clip && d->music().isPlaying()) return true;
  return std::any_of(handles_.begin(), handles_.end(), [d](SoundHandle h) { return d->isPlaying(h); });
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  AudioDevice* d = device();
  if (!d) return;
  if (loop) {
    d->music().setMuted(mute);
  } else if (mute) {
    for (SoundHandle h : handles_) d->stop(h);
    handles_.clear();
  }
}

double AudioSource::clipLength() const {
  AudioDevice* d = device();
  if (!d || clip.empty()) return 0.0;
  return d->clipLength(clip);  // music tracks are no clips: 0
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
  // A sound object removed with its scene takes its sound with it; the music source's track
  // belongs to the device and keeps playing.
  AudioDevice* d = device();
  if (!d) return;
  for (SoundHandle h : handles_) d->stop(h);
  handles_.clear();
}

}  // namespace ink
