// The game's scenes, registered by name where they are built; the folders below
// install only their templates and bindings.
#include "engine/app/Engine.h"
#include "game/Modules.h"
#include "game/scenes/ControlsScene.h"
#include "game/scenes/EnemyArenaScene.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SelectMapScene.h"
#include "game/scenes/ShopScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/TestScene.h"
#include "game/scenes/TrainingScene.h"
#include "game/stage/StageReplays.h"

namespace game {

void installScenes(ink::Engine& engine) {
  // Each scene tells the stage recorder it starts (a stage is recorded from its first step).
  auto add = [&engine](const std::string& name, void (*build)(ink::World&)) {
    engine.world.registerScene(name, [name, build](ink::World& w) {
      StageReplays::SceneStarting(w, name);
      build(w);
    });
  };
  add("LoadingSpash", buildSplashScene);
  add("Menu", buildMenuScene);
  add("SelectMap", buildSelectMapScene);
  add("Loading", buildLoadingScene);
  add("GamePlay", buildGamePlayScene);
  add("shop", buildShopScene);
  add("Training", buildTrainingScene);
  add("Controls", buildControlsScene);
  add("TestScene", buildTestScene);
  registerEnemyArena(engine);
}

}  // namespace game
