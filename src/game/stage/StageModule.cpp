#include "engine/app/Engine.h"
#include "game/Modules.h"
#include "game/stage/StageBindings.h"

namespace game {

void installStage(ink::Engine &engine) {
  RegisterWaveTableBindings(engine.registry);
}

} // namespace game
