#pragma once
namespace ink {
class Engine;
}

namespace game {

// Loads controls.json, hands the bindings to the engine's devices and keeps the store and the
// bindings as world services (the controls screen changes and saves them).
void installControls(ink::Engine& engine);

}  // namespace game
