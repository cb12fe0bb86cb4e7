#include "game/Game.h"

#include "engine/core/World.h"

namespace game {

void registerGame(ink::World& world) { (void)world; }

}  // namespace game
