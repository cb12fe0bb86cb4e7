#pragma once

namespace ink {
class World;
}

namespace game {

// "LoadingSpash": the application's first scene. It carries the persistent singletons (save
// store binding, sound player, adverts, remote settings) and shows the title card.
void buildSplashScene(ink::World& world);

}  // namespace game
