#include "game/frontend/SplashLoading.h"

#include "engine/core/World.h"
#include "game/stage/StageLaunch.h"

namespace game {

void SplashLoading::Awake() {
  // The save has been loaded by now (its binding is created first), so the
  // launch applies over the player's progress.
  if (StageLaunch* launch = world().service<StageLaunch>(); launch && launch->pending()) {
    launch->apply();
    world().loadScene("GamePlay");
  }
}

void SplashLoading::Start() {
  if (!world().sceneLoadPending()) StartCoroutine(LoadingGame());
}

ink::Routine SplashLoading::LoadingGame() {
  co_await ink::WaitForSeconds(kSeconds);
  world().loadScene("Menu");
}

}  // namespace game
