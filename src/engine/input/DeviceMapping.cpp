/*
 * Translates device edges into router presses and releases. The constructor indexes the bindings
 * by key and by pad button; key, padButton and stickX then feed edge, which tracks in holders_ the
 * inputs that hold each action. Multimaps are needed because one input can drive several actions.
 */
#include "engine/input/DeviceMapping.h"

#include "engine/input/ActionRouter.h"

namespace ink {

DeviceMapping::DeviceMapping(ActionRouter& router) : router_(router) {
  for (const KeyBinding& b : defaultBindings()) {
    for (auto& k : b.keys) keys_.insert({k, b.action});
    for (auto& p : b.buttons) pads_.insert({p, b.action});
  }
}

void DeviceMapping::edge(const std::string& source, Action a, bool down) {
  auto& holders = holders_[a];
  if (down) {
    holders.insert(source);
    router_.press(a);  // also retried while held elsewhere, in case it was locked then
    return;
  }
  // An up with no recorded down is ignored. If A and Left both hold WalkLeft, letting go of A
  // releases nothing until Left is up too.
  if (holders.erase(source) == 0) return;
  if (holders.empty()) router_.release(a);
}

void DeviceMapping::key(const std::string& name, bool down) {
  auto range = keys_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) edge("key:" + name, it->second, down);
}

void DeviceMapping::padButton(const std::string& name, bool down) {
  auto range = pads_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) edge("pad:" + name, it->second, down);
}

void DeviceMapping::stickX(float x) {
  int dir = x < -0.5f ? -1 : (x > 0.5f ? 1 : 0);
  if (dir == stickDir_) return;
  // The old direction is let go before the new one is pressed, so a flick from -1 to 1 doesn't
  // hold both.
  if (stickDir_ < 0) edge("stick", Action::WalkLeft, false);
  if (stickDir_ > 0) edge("stick", Action::WalkRight, false);
  if (dir < 0) edge("stick", Action::WalkLeft, true);
  if (dir > 0) edge("stick", Action::WalkRight, true);
  stickDir_ = dir;
}

std::vector<Action> DeviceMapping::actionsForKey(const std::string& name) const {
  std::vector<Action> out;
  auto range = keys_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
  return out;
}

}  // namespace ink
