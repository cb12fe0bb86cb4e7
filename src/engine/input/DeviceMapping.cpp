#include "engine/input/DeviceMapping.h"

#include "engine/input/ActionRouter.h"

namespace ink {

DeviceMapping::DeviceMapping(ActionRouter& router) : router_(router) {
  for (const KeyBinding& b : defaultBindings()) {
    for (auto& k : b.keys) keys_.insert({k, b.action});
    for (auto& p : b.buttons) pads_.insert({p, b.action});
  }
}

void DeviceMapping::key(const std::string& name, bool down) {
  auto range = keys_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) {
    if (down)
      router_.press(it->second);
    else
      router_.release(it->second);
  }
}

void DeviceMapping::padButton(const std::string& name, bool down) {
  auto range = pads_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) {
    if (down)
      router_.press(it->second);
    else
      router_.release(it->second);
  }
}

void DeviceMapping::stickX(float x) {
  int dir = x < -0.5f ? -1 : (x > 0.5f ? 1 : 0);
  if (dir == stickDir_) return;
  if (stickDir_ < 0) router_.release(Action::WalkLeft);
  if (stickDir_ > 0) router_.release(Action::WalkRight);
  if (dir < 0) router_.press(Action::WalkLeft);
  if (dir > 0) router_.press(Action::WalkRight);
  stickDir_ = dir;
}

std::vector<Action> DeviceMapping::actionsForKey(const std::string& name) const {
  std::vector<Action> out;
  auto range = keys_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
  return out;
}

}  // namespace ink
