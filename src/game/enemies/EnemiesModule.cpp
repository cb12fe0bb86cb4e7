#include "engine/app/Engine.h"
#include "game/Modules.h"

namespace game {

void installEnemies(ink::Engine& engine) { (void)engine; }

}  // namespace game
