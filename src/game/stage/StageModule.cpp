/*
 * Registers the stage's two scenes by name, then the lose template and both sets of script
 * bindings, so one call makes the stage available.
 */
#include "engine/app/Engine.h"
#include "game/Modules.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/stage/StageBindings.h"
#include "game/stage/SystemLose.h"

namespace game {

void installStage(ink::Engine& engine) {
  engine.world.registerScene("GamePlay", buildGamePlayScene);
  engine.world.registerScene("Loading", buildLoadingScene);
  RegisterLoseTemplate(engine.templates);
  RegisterWaveTableBindings(engine.registry);
  RegisterStageBindings(engine.registry);
}

}  // namespace game
