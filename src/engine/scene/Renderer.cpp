#include "engine/scene/Renderer.h"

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

}  // namespace ink
