#pragma once
// Builds the settings panel into a scene in world units (the menu's space), hidden.
namespace ink {
class World;
}

namespace game {

class SettingsPanel;

SettingsPanel& BuildSettingsPanel(ink::World& w);

}  // namespace game
