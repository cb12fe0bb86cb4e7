#include "game/stage/CameraFollow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace game {

// After every Update, so the camera sees the fighter where this frame left it.
void CameraFollow::LateUpdate() {
  if (!Player) return;
  ink::Camera* camera = world().service<ink::Camera>();
  if (!camera) return;
  camera->position = {std::clamp(Player->position().x - offset.x - 2.0f, kMinX, kMaxX), 0.0f};
}

}  // namespace game
