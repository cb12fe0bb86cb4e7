#include "game/player/FighterFactory.h"

#include "game/player/PlayerController.h"

namespace game {

// Placeholder until the fighter's body and art are built: the object and its controller.
ink::GameObject& CreateFighter(ink::World& world, ink::Vec3 position) {
  ink::GameObject& obj = world.create("Player");
  obj.setTag("Player");
  obj.setPosition(position);
  obj.AddComponent<PlayerController>();
  return obj;
}

}  // namespace game
