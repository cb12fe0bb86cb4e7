#pragma once

namespace ink {
class World;
}

namespace game {

// "Loading": the screen between the stage map and "GamePlay", with the running
// stick figure and a progress bar that fills over its 5.5 seconds.
void buildLoadingScene(ink::World& world);

}  // namespace game
