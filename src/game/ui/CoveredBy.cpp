/*
 * Rechecks the panels every frame and sets one opacity factor to 0 or 1, leaving the object
 * active.
 */
#include "game/ui/CoveredBy.h"

#include "engine/core/GameObject.h"

namespace game::ui {

void CoveredBy::LateUpdate() {
  bool covered = false;
  for (const ink::ObjectRef& ref : panels)
    if (const ink::GameObject* p = ref.get(); p && p->activeInHierarchy()) covered = true;
  gameObject().setOpacity(kFactor, covered ? 0.0f : 1.0f);
}

}  // namespace game::ui
