/*
 * Tests only the object's position point, not its extent; a point exactly on an edge of the view
 * counts as shown.
 */
#include "engine/scene/Visibility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"

namespace ink {

bool isShownToPlayer(const GameObject& obj) {
  if (!obj.activeInHierarchy()) return false;
  const Camera* camera = obj.world().service<Camera>();
  if (!camera) return true;
  const Vec2 at = obj.position().xy();
  if (isInScreenSpace(obj)) {
    const Vec2 screen = camera->screenSize();
    return at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y;
  }
  // worldWidth spans the whole view and is halved here, while halfHeight is already measured from
  // the centre.
  const float halfWidth = camera->worldWidth() * 0.5f;
  return std::fabs(at.x - camera->position.x) <= halfWidth &&
         std::fabs(at.y - camera->position.y) <= camera->halfHeight;
}

}  // namespace ink
