#pragma once
namespace ink {
class World;
}

namespace game {

// Builds the scene "Controls": the action rows over the menu's backdrop.
void buildControlsScene(ink::World& w);

}  // namespace game
