/*
 * Answers each question by walking from the object up to its root, so a component on an ancestor
 * governs everything below it.
 */
#include "engine/scene/Renderer.h"

#include "engine/core/GameObject.h"

namespace ink {

bool isDrawnAboveScreen(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (auto* d = o->GetComponent<DrawAboveScreen>(); d && d->enabled()) return true;
  return false;
}

// A ScreenSpace counts even when disabled, unlike the other two markers.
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
    // Heights 0 to 10 and 4 to 20 leave 4 to 10.
    clip = clip ? clip->intersection(c->area) : c->area;
  }
  return clip;
}

}  // namespace ink
