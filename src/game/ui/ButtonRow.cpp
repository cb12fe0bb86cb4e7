/*
 * Recentres the visible buttons every frame, so hiding or showing one needs no extra call.
 */
#include "game/ui/ButtonRow.h"

#include "engine/core/GameObject.h"

namespace game::ui {

void ButtonRow::arrange() {
  std::vector<ink::GameObject*> shown;
  for (const ink::ObjectRef& ref : buttons)
    if (ink::GameObject* b = ref.get(); b && b->activeSelf()) shown.push_back(b);
  // With spacing 160, three buttons stand at -160, 0 and 160, two at -80 and 80.
  const float first = -0.5f * spacing * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
  for (size_t i = 0; i < shown.size(); ++i) {
    ink::Vec3 p = shown[i]->localPosition();
    shown[i]->setLocalPosition({first + spacing * static_cast<float>(i), p.y, p.z});
  }
}

}  // namespace game::ui
