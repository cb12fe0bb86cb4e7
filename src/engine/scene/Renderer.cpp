#include "engine/scene/Renderer.h"

#include "engine/core/GameObject.h"

namespace ink {

bool isInScreenSpace(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (o->GetComponent<ScreenSpace>()) return true;
  return false;
}

}  // namespace ink
