#pragma once

namespace ink {
class World;
}

namespace game {

// "GamePlay": one stage. The stage body (ground "Platform", edges "TheEnd"),
// background and weather points, the fighter, the spawner, the stage
// controller, the HUD and the panels.
void buildGamePlayScene(ink::World& world);

}  // namespace game
