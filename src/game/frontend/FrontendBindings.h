#pragma once

namespace ink {
class ScriptRegistry;
}

namespace game {

// Exposes the menu, the map, its stage windows and the gift panels to scripts: every field
// and operation under its own name; lists of scene objects as "Name[i]" (and "Name" for all of
// them, comma-separated).
void RegisterFrontendBindings(ink::ScriptRegistry& registry);

}  // namespace game
