/*
 * Keeps an object inset units inside the camera view's edge: the right one for side 1, the left
 * one for side -1; height and depth stay unchanged.
 */
#include "game/frontend/EdgePin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace game {

void EdgePin::apply() {
  const ink::Camera* cam = world().service<ink::Camera>();
  // Without a camera half is about 8.89. On a narrow view leastHalfWidth takes over, so the object
  // comes no further in.
  float half = std::max((cam ? cam->worldWidth() : 10.0f * 16.0f / 9.0f) * 0.5f, leastHalfWidth);
  float camX = cam ? cam->position.x : 0.0f;
  ink::Vec3 p = gameObject().position();
  gameObject().setPosition({camX + side * (half - inset), p.y, p.z});
}

}  // namespace game
