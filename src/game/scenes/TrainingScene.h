#pragma once
// The "Training" scene: a free stage with the fighter's HUD, the setup panel and the readouts.
namespace ink {
class World;
}

namespace game {

void buildTrainingScene(ink::World& w);

}  // namespace game
