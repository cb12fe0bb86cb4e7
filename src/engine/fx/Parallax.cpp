/*
 * Recomputes the layer's place from basePosition on each call, so repeated calls don't drift; with
 * factor 0.5, a camera at x = 10 shifts it by 5.
 */
#include "engine/fx/Parallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace ink {

void Parallax::apply() {
  Camera* cam = world().service<Camera>();
  Vec2 c = cam ? cam->position : Vec2{};
  Vec3 p = gameObject().position();
  gameObject().setPosition({basePosition.x + c.x * factor, basePosition.y + c.y * factor, p.z});
}

}  // namespace ink
