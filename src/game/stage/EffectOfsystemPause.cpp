/*
 * Switches sound and music by swapping which object of an on/off pair is shown and storing 1 or 0
 * in GameManager. Enabling the panel rebuilds both pairs from those keys, so they match the stored
 * state each time it opens. Music clicks also mute or unmute the background source through the
 * audio object that OnEnable looked up.
 */
#include "game/stage/EffectOfsystemPause.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioController.h"
#include "game/state/GameManager.h"

namespace game {
namespace {
void buttonSound() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}
}  // namespace

void EffectOfsystemPause::show(int on, int off, bool isOn) {
  if (sound_music[static_cast<size_t>(on)]) sound_music[static_cast<size_t>(on)]->SetActive(isOn);
  if (sound_music[static_cast<size_t>(off)]) sound_music[static_cast<size_t>(off)]->SetActive(!isOn);
}

// Does nothing if the audio object, its controller or the music source is absent; the switch and
// key_music still change.
void EffectOfsystemPause::muteMusic(bool mute) {
  if (!AudioC) return;
  if (auto* audio = AudioC->GetComponent<AudioController>())
    if (audio->MusicBackground) audio->MusicBackground->setMute(mute);
}

void EffectOfsystemPause::OnEnable() {
  AudioC = world().findWithTag("Audio");
  show(0, 1, GameManager::key_sound == 1);
  show(2, 3, GameManager::key_music == 1);
}

void EffectOfsystemPause::OnclickSoundOn() {
  buttonSound();  // still on: this last click is heard
  show(0, 1, false);
  GameManager::key_sound = 0;
}

void EffectOfsystemPause::OnclickSoundOff() {
  buttonSound();  // still off: silent
  show(0, 1, true);
  GameManager::key_sound = 1;
}

void EffectOfsystemPause::OnclickMusicOn() {
  buttonSound();
  show(2, 3, false);
  GameManager::key_music = 0;
  muteMusic(true);
}

void EffectOfsystemPause::OnclickMusicOff() {
  buttonSound();
  show(2, 3, true);
  GameManager::key_music = 1;
  muteMusic(false);
}

}  // namespace game
