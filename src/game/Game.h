#pragma once

namespace ink {
class World;
}

namespace game {

// Registers every scene, template and script binding of the game with the engine.
void registerGame(ink::World& world);

}  // namespace game
