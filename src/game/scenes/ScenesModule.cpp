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

namespace game {

void installScenes(ink::Engine& engine) {
  engine.world.registerScene("LoadingSpash", buildSplashScene);
  engine.world.registerScene("Menu", buildMenuScene);
  engine.world.registerScene("SelectMap", buildSelectMapScene);
  engine.world.registerScene("Loading", buildLoadingScene);
  engine.world.registerScene("GamePlay", buildGamePlayScene);
  engine.world.registerScene("shop", buildShopScene);
  engine.world.registerScene("Training", buildTrainingScene);
  engine.world.registerScene("Controls", buildControlsScene);
  engine.world.registerScene("TestScene", buildTestScene);
  registerEnemyArena(engine);
}

}  // namespace game
