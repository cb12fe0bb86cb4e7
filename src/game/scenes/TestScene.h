#pragma once

namespace ink {
class World;
}

namespace game {

// A scene that shows every kind of drawing and a few buttons; used to check the renderer,
// input and offscreen frames on a new machine ("--scene TestScene").
void buildTestScene(ink::World& world);

}  // namespace game
