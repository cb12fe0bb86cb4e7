/*
 * Presses the object bound to an action by posing as a finger with an id of its own per action.
 * held_ is set only once the touch service accepts the press, and release goes by that finger, so
 * it still works after the bindings are cleared.
 */
#include "engine/input/ActionRouter.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/input/TouchService.h"

namespace ink {
namespace {

bool isSelfOrDescendant(const GameObject* top, const GameObject* obj) {
  for (const GameObject* o = top; o; o = o->parent())
    if (o == obj) return true;
  return false;
}

}  // namespace

size_t ActionRouter::slot(Action a) {
  const int i = static_cast<int>(a);
  if (i < 0 || i >= kMaxActions)
    throw std::out_of_range("input: action id " + std::to_string(i) + " outside 0.." + std::to_string(kMaxActions - 1));
  return static_cast<size_t>(i);
}

void ActionRouter::noteDevice(InputDevice d) {
  lastDevice_ = d;
  fingersAtNote_ = touch_.fingersDown();
}

InputDevice ActionRouter::lastDevice() const {
  // A changed count means a finger came down after the last noted key or pad edge.
  return touch_.fingersDown() != fingersAtNote_ ? InputDevice::Touch : lastDevice_;
}

void ActionRouter::clearBindings() {
  for (auto& t : targets_) t.clear();
}

bool ActionRouter::press(Action a) {
  const size_t i = slot(a);
  if (held_[i] || targets_[i].empty()) return false;
  GameObject* obj = world_.find(targets_[i]);
  // A key presses its button as a finger on it would: not through a panel laid
  // over it.
  Vec2 centre;
  if (obj && touch_.centerPixel(*obj, centre)) {
    const GameObject* top = touch_.pick(centre);
    // A child of the button, such as its label, may be on top without blocking it.
    if (top && !isSelfOrDescendant(top, obj)) return false;
  }
  if (!touch_.pressObject(obj, fingerFor(a))) return false;
  held_[i] = true;
  return true;
}

void ActionRouter::release(Action a) {
  const size_t i = slot(a);
  if (!held_[i]) return;
  held_[i] = false;
  // Passing true counts as let go over the button, which a Click button needs to fire.
  touch_.releaseObject(fingerFor(a), true);
}

}  // namespace ink
