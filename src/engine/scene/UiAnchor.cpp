#include "engine/scene/UiAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace ink {

Vec2 UiAnchor::point(Vec2 anchor, Vec2 offset, Vec2 screen) {
  // Edge anchors keep a margin so that buttons stay clear of rounded corners and notches.
  float margin = (anchor.x <= 0.0f || anchor.x >= 1.0f) && screen.x / screen.y > 1.9f ? kSafeMargin : 0.0f;
  float x = anchor.x * screen.x + offset.x + (anchor.x <= 0.0f ? margin : (anchor.x >= 1.0f ? -margin : 0.0f));
  float y = anchor.y * screen.y + offset.y;
  return {x, y};
}

void UiAnchor::apply() {
  Camera* cam = world().service<Camera>();
  Vec2 at = point(anchor, offset, cam ? cam->screenSize() : Vec2{1280, 720});
  Vec3 p = gameObject().localPosition();
  gameObject().setLocalPosition({at.x, at.y, p.z});
}

}  // namespace ink
