#include "engine/scene/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace ink {

bool isDrawnAboveScreen(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (auto* d = o->GetComponent<DrawAboveScreen>(); d && d->enabled()) return true;
  return false;
}

bool isInScreenSpace(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (o->GetComponent<ScreenSpace>()) return true;
  return false;
}

std::optional<Rect> renderClipOf(const GameObject& obj) {
  std::optional<Rect> clip;
  for (const GameObject* o = &obj; o; o = o->parent()) {
    auto* c = o->GetComponent<RenderClip>();
    if (!c || !c->enabled()) continue;
    if (!clip) {
      clip = c->area;
      continue;
    }
    const float x0 = std::max(clip->x, c->area.x), y0 = std::max(clip->y, c->area.y);
    const float x1 = std::min(clip->x + clip->w, c->area.x + c->area.w);
    const float y1 = std::min(clip->y + clip->h, c->area.y + c->area.h);
    clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return clip;
}

}  // namespace ink
