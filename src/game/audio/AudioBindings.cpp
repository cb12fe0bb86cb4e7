/*
 * Makes the audio controller callable from scripts under the name "AudioController". A table pairs
 * each script name with a small function that calls one sound method, and a loop registers the
 * rows as operations. A readable field reports whether the music is muted.
 */
#include "game/audio/AudioBindings.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/script/ScriptRegistry.h"
#include "game/audio/AudioController.h"

namespace game {

void RegisterAudioBindings(ink::ScriptRegistry& registry) {
  // Plain functions rather than member pointers: GCC's sanitizer build miscompiles calls
  // through a table of member pointers.
  using Op = void (*)(AudioController&);
  // The strings are the names scripts use, so renaming one breaks the scripts that call it, even
  // if the C++ method keeps its name. A new sound becomes available to scripts by adding a row
  // here. The lambdas capture nothing, which is what lets them convert to the plain pointer type
  // Op.
  static const std::pair<const char*, Op> kOps[] = {
      {"PlayButtonUpgradeShop", [](AudioController& a) { a.PlayButtonUpgradeShop(); }},
      {"SoundButtonAllGame", [](AudioController& a) { a.SoundButtonAllGame(); }},
      {"SoundKatanaStartGame", [](AudioController& a) { a.SoundKatanaStartGame(); }},
      {"SoundPlayerDam", [](AudioController& a) { a.SoundPlayerDam(); }},
      {"SoundPlayerPlayerKatana", [](AudioController& a) { a.SoundPlayerPlayerKatana(); }},
      {"SoundPlayerGetHit", [](AudioController& a) { a.SoundPlayerGetHit(); }},
      {"SoundPlayerDeath", [](AudioController& a) { a.SoundPlayerDeath(); }},
      {"SoundPlayerPlayerGay", [](AudioController& a) { a.SoundPlayerPlayerGay(); }},
      {"SoundPlayerSkillGay2", [](AudioController& a) { a.SoundPlayerSkillGay2(); }},
      {"SoundPlayerPlayerClaw", [](AudioController& a) { a.SoundPlayerPlayerClaw(); }},
      {"SoundPlayerSkillDao1", [](AudioController& a) { a.SoundPlayerSkillDao1(); }},
      {"SoundPlayerSkillDao2", [](AudioController& a) { a.SoundPlayerSkillDao2(); }},
      {"SoundPlayerSkillCloud2", [](AudioController& a) { a.SoundPlayerSkillCloud2(); }},
      {"SoundPlayerPlayerCross", [](AudioController& a) { a.SoundPlayerPlayerCross(); }},
      {"SoundPlayerEatItem", [](AudioController& a) { a.SoundPlayerEatItem(); }},
      {"SoundBlood", [](AudioController& a) { a.SoundBlood(); }},
      {"SoundEnemyDeath", [](AudioController& a) { a.SoundEnemyDeath(); }},
      {"SoundBoss123Die", [](AudioController& a) { a.SoundBoss123Die(); }},
      {"SoundBoss4Die", [](AudioController& a) { a.SoundBoss4Die(); }},
      {"SoundWinner", [](AudioController& a) { a.SoundWinner(); }},
      {"SoundPlayeLazeBoss3", [](AudioController& a) { a.SoundPlayeLazeBoss3(); }},
      {"SoundLazeBoss3", [](AudioController& a) { a.SoundLazeBoss3(); }},
      {"SoundBoomBoss3", [](AudioController& a) { a.SoundBoomBoss3(); }},
      {"SoundPlayerAxe", [](AudioController& a) { a.SoundPlayerAxe(); }},
      {"SoundPlayerKich", [](AudioController& a) { a.SoundPlayerKich(); }},
  };
  auto binder = registry.cls<AudioController>("AudioController");
  // Each registered closure holds its own copy of the function pointer, so it does not depend on
  // the loop variable after the loop ends. Script arguments are accepted and ignored, since the
  // sound methods take none.
  for (const auto& [name, op] : kOps)
    binder.op(name, [op](AudioController& a, const ink::ScriptArgs&) { op(a); });
  // Evaluated on each read, so it follows the current mute state. A controller with no music
  // source reports false, and the null test comes first so that mute() is not called on it.
  binder.field(
      "musicMuted",
      [](AudioController& a) { return ink::formatValue(a.MusicBackground && a.MusicBackground->mute()); });
}

}  // namespace game
