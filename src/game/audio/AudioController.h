#pragma once
// `AudioController`: the game's one sound player. Lives on the persistent object tagged
// "Audio"; one operation per sound effect, each playing its clip once on a short-lived sound
// object, only while `GameManager.key_sound` is 1. The same object carries the music source
// `MusicBackground`, which the menu and the pause panel mute from `key_music`.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace ink {
class AudioSource;
class GameObject;
class World;
}  // namespace ink

namespace game {

class AudioController : public ink::Behaviour {
 public:
  static inline AudioController* Instance = nullptr;

  // Both sources sit on the controller's own object, so they live exactly as long as it does.
  ink::AudioSource* fxSound = nullptr;          // set in the scene; no operation uses it
  ink::AudioSource* MusicBackground = nullptr;  // looping music source, muted while key_music is 0

  // Clip names, set in the scene; the defaults are the clips of assets/sounds.
  std::string ButtonUpgradeShop = "ButtonUpgradeShop";
  std::string ButtonAllGame = "ButtonAllGame";
  std::string KatanaStartGame = "KatanaStartGame";
  std::string PlayerDam = "PlayerDam";
  std::string Win = "Win";
  std::string PlayerKatana = "PlayerKatana";
  std::string PlayerGay = "PlayerGay";
  std::string PlayerSkillGay2 = "PlayerSkillGay2";
  std::string PlayerSkillDao1 = "PlayerSkillDao1";
  std::string PlayerSkillDao2 = "PlayerSkillDao2";
  std::string PlayerSkillCloud2 = "PlayerSkillCloud2";
  std::string PlayerClaw = "PlayerClaw";
  std::string PlayerEatItem = "PlayerEatItem";
  std::string PlayerDeath = "PlayerDeath";
  std::string EnemyDeath = "EnemyDeath";
  std::string PlayerGetHit = "PlayerGetHit";
  std::string Blood = "Blood";
  std::string Boss123Die = "Boss123Die";
  std::string Boss4Die = "Boss4Die";
  std::string lazeBoss3 = "lazeBoss3";
  std::string PlayLazeBoss3 = "PlayLazeBoss3";
  std::string BoomBoss3 = "BoomBoss3";
  std::string PlayerCross = "PlayerCross";
  std::string PlayerAxe = "PlayerAxe";
  std::string PlayerKich = "PlayerKich";

  ~AudioController() override;
  void Awake() override;
  void OnDestroy() override;
  const char* typeName() const override { return "AudioController"; }

  void PlayButtonUpgradeShop();
  void SoundButtonAllGame();
  void SoundKatanaStartGame();
  void SoundPlayerDam();
  void SoundPlayerPlayerKatana();
  void SoundPlayerGetHit();
  void SoundPlayerDeath();
  void SoundPlayerPlayerGay();
  void SoundPlayerSkillGay2();
  void SoundPlayerPlayerClaw();
  void SoundPlayerSkillDao1();
  void SoundPlayerSkillDao2();
  void SoundPlayerSkillCloud2();
  void SoundPlayerPlayerCross();
  void SoundPlayerEatItem();
  void SoundBlood();
  void SoundEnemyDeath();
  void SoundBoss123Die();
  void SoundBoss4Die();
  void SoundWinner();
  void SoundPlayeLazeBoss3();
  void SoundLazeBoss3();
  void SoundBoomBoss3();
  void SoundPlayerAxe();
  void SoundPlayerKich();

  // The play routine: a sound object "Audio: <clip>" plays the clip once and is removed
  // after the clip's length in game time.
  ink::Routine PlaySound(std::string clip);

 private:
  void playIfSoundOn(const std::string& clip);
};

// Builds the persistent audio object as the scenes carry it: tagged "Audio", the looping
// music source first (the stage controller takes the first source it finds; it starts with the
// title theme), then `fxSound`, then the controller wired to both.
ink::GameObject& CreateAudioObject(ink::World& world);

}  // namespace game
