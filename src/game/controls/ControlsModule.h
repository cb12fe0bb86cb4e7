#pragma once
namespace ink {
class Engine;
}

namespace game {

// Loads controls.json, hands the bindings to the engine's devices and keeps the store, the
// bindings and the touch layout as world services (the controls screen changes and saves them,
// the stage HUD is built at the layout).
void installControls(ink::Engine& engine);

}  // namespace game
