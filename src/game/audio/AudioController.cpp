/*
 * Plays the game's sound effects and builds the object that carries the music. Each named
 * operation passes its clip to playIfSoundOn, which checks the sound setting and starts PlaySound
 * as a coroutine; that gives the sound a temporary object of its own and removes it once the clip
 * is over. Awake claims the shared Instance, and both OnDestroy and the destructor release it.
 */
#include "game/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/state/GameManager.h"
#include "game/state/SingletonClaim.h"

namespace game {

// Only the holder clears Instance, so a duplicate going away leaves the surviving controller
// registered. When OnDestroy has run first, the test simply fails here.
AudioController::~AudioController() {
  if (Instance == this) Instance = nullptr;
}

void AudioController::Awake() { ClaimSingleton(Instance, *this); }

void AudioController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The setting is read once, at the start: switching sound off silences later calls but does not
// cut a sound already playing.
void AudioController::playIfSoundOn(const std::string& clip) {
  if (GameManager::key_sound == 1) StartCoroutine(PlaySound(clip));
}

// `clip` is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle during the wait. A separate object per call lets sounds overlap, even two
// of the same clip.
ink::Routine AudioController::PlaySound(std::string clip) {
  ink::World& w = world();
  ink::GameObject& obj = w.create("Audio: " + clip);
  // Kept because `obj` may be gone after the wait; the id can still be handed to destroy() then,
  // the reference could not.
  const ink::ObjectId id = obj.id();
  ink::AudioSource& source = obj.AddComponent<ink::AudioSource>();
  source.clip = clip;
  source.PlayOneShot(clip);
  co_await ink::WaitForSeconds{static_cast<float>(source.clipLength())};
  w.destroy(id);  // nothing happens if a scene load has removed it already
}

void AudioController::PlayButtonUpgradeShop() { playIfSoundOn(ButtonUpgradeShop); }
void AudioController::SoundButtonAllGame() { playIfSoundOn(ButtonAllGame); }
void AudioController::SoundKatanaStartGame() { playIfSoundOn(KatanaStartGame); }
void AudioController::SoundPlayerDam() { playIfSoundOn(PlayerDam); }
void AudioController::SoundPlayerPlayerKatana() { playIfSoundOn(PlayerKatana); }
void AudioController::SoundPlayerGetHit() { playIfSoundOn(PlayerGetHit); }
void AudioController::SoundPlayerDeath() { playIfSoundOn(PlayerDeath); }
void AudioController::SoundPlayerPlayerGay() { playIfSoundOn(PlayerGay); }
void AudioController::SoundPlayerSkillGay2() { playIfSoundOn(PlayerSkillGay2); }
void AudioController::SoundPlayerPlayerClaw() { playIfSoundOn(PlayerClaw); }
void AudioController::SoundPlayerSkillDao1() { playIfSoundOn(PlayerSkillDao1); }
void AudioController::SoundPlayerSkillDao2() { playIfSoundOn(PlayerSkillDao2); }
void AudioController::SoundPlayerSkillCloud2() { playIfSoundOn(PlayerSkillCloud2); }
void AudioController::SoundPlayerPlayerCross() { playIfSoundOn(PlayerCross); }
void AudioController::SoundPlayerEatItem() { playIfSoundOn(PlayerEatItem); }
void AudioController::SoundBlood() { playIfSoundOn(Blood); }
void AudioController::SoundEnemyDeath() { playIfSoundOn(EnemyDeath); }
void AudioController::SoundBoss123Die() { playIfSoundOn(Boss123Die); }
void AudioController::SoundBoss4Die() { playIfSoundOn(Boss4Die); }
void AudioController::SoundWinner() { playIfSoundOn(Win); }
void AudioController::SoundPlayeLazeBoss3() { playIfSoundOn(PlayLazeBoss3); }
void AudioController::SoundLazeBoss3() { playIfSoundOn(lazeBoss3); }
void AudioController::SoundBoomBoss3() { playIfSoundOn(BoomBoss3); }
void AudioController::SoundPlayerAxe() { playIfSoundOn(PlayerAxe); }
void AudioController::SoundPlayerKich() { playIfSoundOn(PlayerKich); }

ink::GameObject& CreateAudioObject(ink::World& world) {
  world.beginBuild();
  ink::GameObject& obj = world.create("Audio");
  obj.setTag("Audio");
  ink::AudioSource& music = obj.AddComponent<ink::AudioSource>();
  music.loop = true;
  // The title theme until the first stage feeds a gameplay track. A copy met in a later scene
  // removes itself and must not restart the music on its way out.
  music.clip = "title";
  // Has to be read before this object's own controller wakes and claims Instance; after that it
  // would be false even for the first copy, and the title music would not start.
  music.playOnAwake = AudioController::Instance == nullptr;
  ink::AudioSource& fx = obj.AddComponent<ink::AudioSource>();
  AudioController& controller = obj.AddComponent<AudioController>();
  // Both sources have the same type and sit on one object, so these pointers are what tells the
  // looping music source from the effects source. They own nothing, as the sources belong to the
  // object.
  controller.MusicBackground = &music;
  controller.fxSound = &fx;
  world.endBuild();
  return obj;
}

}  // namespace game
