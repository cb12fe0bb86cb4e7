#include "game/frontend/LoadingController.h"

#include <algorithm>

#include "engine/core/World.h"

namespace game {

void LoadingController::Start() { StartCoroutine(LoadingGame()); }

void LoadingController::Update() {
  elapsed_ += world().time().deltaTime;
  if (progress) progress->setX(std::min(elapsed_ / kSeconds, 1.0f) - 1.0f);
}

ink::Routine LoadingController::LoadingGame() {
  co_await ink::WaitForSeconds(kSeconds);
  world().loadScene("GamePlay");  // the map has already set the stage and the series
}

}  // namespace game
