#include "game/Game.h"

#include "engine/app/Engine.h"
#include "game/scenes/ArtTemplates.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/TestScene.h"
#include "game/tools/Tools.h"

namespace game {

ink::GameHooks hooks() {
  ink::GameHooks h;
  h.install = [](ink::Engine& engine) {
    registerArtTemplates(engine.templates);
    registerEffectTemplates(engine.templates);
    engine.world.registerScene("TestScene", buildTestScene);
  };
  h.firstScene = "TestScene";
  h.runTool = runTool;
  return h;
}

}  // namespace game
