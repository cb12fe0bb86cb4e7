#include "engine/app/Engine.h"
#include "game/Modules.h"

namespace game {

void installCompanions(ink::Engine& engine) { (void)engine; }

}  // namespace game
