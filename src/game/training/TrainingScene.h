#pragma once
// The "Training" scene: a free stage with the fighter's HUD, the setup panel and the readouts.
namespace ink {
class Engine;
class World;
}  // namespace ink

namespace game {

void buildTrainingScene(ink::World& w);
// Registers "Training" and exposes the room's fields and operations to scripts.
void installTraining(ink::Engine& engine);

}  // namespace game
