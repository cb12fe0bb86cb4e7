/*
 * Publishes AudioController to the script registry under its own name. One binder is passed
 * through two helpers, for the sound operations and for their clips, and then receives the shared
 * instance, the two sources and the computed mute state.
 */
#include "game/audio/AudioBindings.h"

#include "engine/audio/AudioSource.h"
#include "engine/script/ScriptRegistry.h"
#include "game/audio/AudioController.h"

namespace game {

namespace {

// The sound operations, one a sound.
void bindSoundOps(ink::ClassBinder<AudioController>& binder) {
  using A = AudioController;
  // The quoted text is the name scripts use and is separate from the member pointer, so renaming a
  // method in C++ leaves scripts working, while editing the text breaks them. Operation and clip
  // names don't always match: SoundWinner plays Win, and SoundPlayeLazeBoss3 plays PlayLazeBoss3
  // while SoundLazeBoss3 plays lazeBoss3.
  binder.op("PlayButtonUpgradeShop", &A::PlayButtonUpgradeShop)
      .op("SoundButtonAllGame", &A::SoundButtonAllGame)
      .op("SoundKatanaStartGame", &A::SoundKatanaStartGame)
      .op("SoundPlayerDam", &A::SoundPlayerDam)
      .op("SoundPlayerPlayerKatana", &A::SoundPlayerPlayerKatana)
      .op("SoundPlayerGetHit", &A::SoundPlayerGetHit)
      .op("SoundPlayerDeath", &A::SoundPlayerDeath)
      .op("SoundPlayerPlayerGay", &A::SoundPlayerPlayerGay)
      .op("SoundPlayerSkillGay2", &A::SoundPlayerSkillGay2)
      .op("SoundPlayerPlayerClaw", &A::SoundPlayerPlayerClaw)
      .op("SoundPlayerSkillDao1", &A::SoundPlayerSkillDao1)
      .op("SoundPlayerSkillDao2", &A::SoundPlayerSkillDao2)
      .op("SoundPlayerSkillCloud2", &A::SoundPlayerSkillCloud2)
      .op("SoundPlayerPlayerCross", &A::SoundPlayerPlayerCross)
      .op("SoundPlayerEatItem", &A::SoundPlayerEatItem)
      .op("SoundBlood", &A::SoundBlood)
      .op("SoundEnemyDeath", &A::SoundEnemyDeath)
      .op("SoundBoss123Die", &A::SoundBoss123Die)
      .op("SoundBoss4Die", &A::SoundBoss4Die)
      .op("SoundWinner", &A::SoundWinner)
      .op("SoundPlayeLazeBoss3", &A::SoundPlayeLazeBoss3)
      .op("SoundLazeBoss3", &A::SoundLazeBoss3)
      .op("SoundBoomBoss3", &A::SoundBoomBoss3)
      .op("SoundPlayerAxe", &A::SoundPlayerAxe)
      .op("SoundPlayerKich", &A::SoundPlayerKich);
}

// The clip each sound operation plays.
void bindClips(ink::ClassBinder<AudioController>& binder) {
  using A = AudioController;
  // A sound operation reads its clip field at the moment it is called, so a changed field applies
  // from the next call on; sounds already started hold their own copy of the name. A new sound
  // needs an entry here and one in bindSoundOps.
  binder.field("ButtonUpgradeShop", &A::ButtonUpgradeShop)
      .field("ButtonAllGame", &A::ButtonAllGame)
      .field("KatanaStartGame", &A::KatanaStartGame)
      .field("PlayerDam", &A::PlayerDam)
      .field("Win", &A::Win)
      .field("PlayerKatana", &A::PlayerKatana)
      .field("PlayerGay", &A::PlayerGay)
      .field("PlayerSkillGay2", &A::PlayerSkillGay2)
      .field("PlayerSkillDao1", &A::PlayerSkillDao1)
      .field("PlayerSkillDao2", &A::PlayerSkillDao2)
      .field("PlayerSkillCloud2", &A::PlayerSkillCloud2)
      .field("PlayerClaw", &A::PlayerClaw)
      .field("PlayerEatItem", &A::PlayerEatItem)
      .field("PlayerDeath", &A::PlayerDeath)
      .field("EnemyDeath", &A::EnemyDeath)
      .field("PlayerGetHit", &A::PlayerGetHit)
      .field("Blood", &A::Blood)
      .field("Boss123Die", &A::Boss123Die)
      .field("Boss4Die", &A::Boss4Die)
      .field("lazeBoss3", &A::lazeBoss3)
      .field("PlayLazeBoss3", &A::PlayLazeBoss3)
      .field("BoomBoss3", &A::BoomBoss3)
      .field("PlayerCross", &A::PlayerCross)
      .field("PlayerAxe", &A::PlayerAxe)
      .field("PlayerKich", &A::PlayerKich);
}

}  // namespace

void RegisterAudioBindings(ink::ScriptRegistry& registry) {
  using A = AudioController;
  auto binder = registry.cls<A>("AudioController");
  bindSoundOps(binder);
  bindClips(binder);
  // PlaySound differs from the named operations: it takes the clip from its caller and skips the
  // key_sound test, which sits in playIfSoundOn.
  binder.field("Instance", &A::Instance)
      .field("fxSound", &A::fxSound)
      .field("MusicBackground", &A::MusicBackground)
      .op("PlaySound", &A::PlaySound);
  // Computed at each read instead of bound to a member. Without a music source the && stops before
  // mute() is called and the result is false.
  binder.field("musicMuted",
               [](AudioController& a) { return ink::formatValue(a.MusicBackground && a.MusicBackground->mute()); });
}

}  // namespace game
