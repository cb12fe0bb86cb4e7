/*
 * Places the object inwards from a view edge, keeping its z: with a half width of 8 and offset 2,
 * x is 6 left or right of the camera.
 */
#include "game/shop/ShopEdgeAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace game {

void ShopEdgeAnchor::apply() {
  auto* cam = world().service<ink::Camera>();
  if (!cam) return;
  float half = cam->worldWidth() * 0.5f;
  float x = cam->position.x + (edge < 0 ? -half + offset : half - offset);
  ink::Vec3 p = gameObject().position();
  gameObject().setPosition({x, height, p.z});
}

}  // namespace game
