#pragma once

namespace ink {
class World;
}

namespace game {

// "SelectMap": the world map of six regions (normal and hard), its stage windows, the
// counters, the shop, menu, switch and endless buttons, and the gift offer.
void buildSelectMapScene(ink::World& world);

}  // namespace game
