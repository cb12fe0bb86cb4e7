#include "engine/app/Engine.h"
#include "game/Modules.h"

namespace game {

void installShop(ink::Engine& engine) { (void)engine; }

}  // namespace game
