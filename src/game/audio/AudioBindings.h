#pragma once

namespace ink {
class ScriptRegistry;
}

namespace game {

// Exposes `AudioController` to scripts: its sound operations, and the music source's state
// (`AudioController.musicMuted`, `AudioController.musicTrack`).
void RegisterAudioBindings(ink::ScriptRegistry& registry);

}  // namespace game
