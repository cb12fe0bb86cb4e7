#include "engine/input/ActionRouter.h"

#include "engine/core/World.h"
#include "engine/input/TouchService.h"

namespace ink {

void ActionRouter::clearBindings() {
  for (auto& t : targets_) t.clear();
}

bool ActionRouter::press(Action a) {
  size_t i = static_cast<size_t>(a);
  if (held_[i] || targets_[i].empty()) return false;
  GameObject* obj = world_.find(targets_[i]);
  if (!touch_.pressObject(obj, fingerFor(a))) return false;
  held_[i] = true;
  return true;
}

void ActionRouter::release(Action a) {
  size_t i = static_cast<size_t>(a);
  if (!held_[i]) return;
  held_[i] = false;
  touch_.releaseObject(fingerFor(a), true);
}

}  // namespace ink
