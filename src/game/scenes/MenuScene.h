#pragma once

namespace ink {
class World;
}

namespace game {

// "Menu": the title screen with its intro, start button, settings column and links.
void buildMenuScene(ink::World& world);

}  // namespace game
