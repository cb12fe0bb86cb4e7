#pragma once
// Each game folder installs its templates, scenes and script bindings through one call, so
// that Game.cpp never changes when a folder grows.
namespace ink {
class Engine;
}

namespace game {

void installStage(ink::Engine& engine);       // stage/: wave spawner, panels, wave table
void installFighter(ink::Engine& engine);     // player/: the fighter and its weapon moves
void installEnemies(ink::Engine& engine);     // enemies/: "Enemy/n", projectiles, bombs, looks
void installCompanions(ink::Engine& engine);  // companions/: coins, pickups, dog, fairy, critters
void installFrontend(ink::Engine& engine);    // frontend/: menu, map, gifts, hands
void installShop(ink::Engine& engine);        // shop/: the demo figures, bindings
void installTraining(ink::Engine& engine);    // training/: the training room's bindings
void installScenes(ink::Engine& engine);      // scenes/: every scene by name, on top of the other folders

}  // namespace game
