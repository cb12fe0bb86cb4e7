#include "game/audio/AudioBindings.h"

#include "engine/audio/AudioSource.h"
#include "engine/script/ScriptRegistry.h"
#include "game/audio/AudioController.h"

namespace game {

void RegisterAudioBindings(ink::ScriptRegistry& registry) {
  using A = AudioController;
  auto binder = registry.cls<A>("AudioController");
  binder
      .op("PlayButtonUpgradeShop", &A::PlayButtonUpgradeShop)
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
  binder.field(
      "musicMuted",
      [](AudioController& a) { return ink::formatValue(a.MusicBackground && a.MusicBackground->mute()); });
}

}  // namespace game
