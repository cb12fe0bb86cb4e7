#include "engine/app/Engine.h"
#include "game/Modules.h"

namespace game {

void installFighter(ink::Engine& engine) { (void)engine; }

}  // namespace game
