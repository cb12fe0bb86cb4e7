/*
 * Hooks the stage into one engine: its lose panel template, then the wave table and stage script
 * names.
 */
#include "engine/app/Engine.h"
#include "game/Modules.h"
#include "game/stage/StageBindings.h"
#include "game/stage/SystemLose.h"

namespace game {

void installStage(ink::Engine& engine) {
  RegisterLoseTemplate(engine.templates);
  RegisterWaveTableBindings(engine.registry);
  RegisterStageBindings(engine.registry);
}

}  // namespace game
