/*
 * Turns key, pad button and stick edges into router presses and releases. Lookup maps are rebuilt
 * from the bindings table when its generation changes, while holders_ records which sources hold
 * each action. Releases go by holders_ and not by the maps, so a table swapped in mid-press leaves
 * nothing stuck.
 */
#include "engine/input/DeviceMapping.h"

#include <string>
#include <vector>

#include "engine/input/ActionRouter.h"

namespace ink {

DeviceMapping::DeviceMapping(ActionRouter& router) : router_(router) { refresh(); }

void DeviceMapping::refresh() {
  const BindingTable& table = router_.table();
  if (table.generation() == generation_) return;
  generation_ = table.generation();
  keys_.clear();
  pads_.clear();
  stickLeft_.clear();
  stickRight_.clear();
  for (const KeyBinding& b : table.rows()) {
    for (auto& k : b.keys) keys_.insert({k, b.action});
    for (auto& p : b.buttons) pads_.insert({p, b.action});
    if (b.stick < 0) stickLeft_.push_back(b.action);
    if (b.stick > 0) stickRight_.push_back(b.action);
  }
}

void DeviceMapping::edge(const std::string& source, Action a, bool down) {
  auto& holders = holders_[a];
  if (down) {
    holders.insert(source);
    router_.press(a);  // also retried while held elsewhere, in case it was locked then
    return;
  }
  // A release from a source that holds nothing is ignored, such as a key let go after releaseAll.
  if (holders.erase(source) == 0) return;
  if (holders.empty()) router_.release(a);
}

void DeviceMapping::key(const std::string& name, bool down) {
  router_.noteDevice(InputDevice::Keyboard);
  if (raw_ && raw_(Device::Key, name, down)) return;
  refresh();
  std::string source = "key:" + name;
  if (!down) {
    // Released by whatever it pressed, even when the table changed while it was held.
    for (auto& [action, holders] : holders_)
      if (holders.count(source)) edge(source, action, false);
    return;
  }
  auto range = keys_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) edge(source, it->second, down);
}

namespace {
std::string padSource(int pad) { return "pad" + std::to_string(pad) + ":"; }
std::string stickSource(int pad) { return "stick" + std::to_string(pad); }
}  // namespace

void DeviceMapping::padButton(int pad, const std::string& name, bool down) {
  router_.noteDevice(InputDevice::Pad);
  if (raw_ && raw_(Device::Pad, name, down)) return;
  refresh();
  std::string source = padSource(pad) + name;
  if (!down) {
    for (auto& [action, holders] : holders_)
      if (holders.count(source)) edge(source, action, false);
    return;
  }
  auto range = pads_.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) edge(source, it->second, down);
}

void DeviceMapping::stickX(int pad, float x) {
  // Exactly half way still counts as centred: 0.5 gives 0, 0.51 gives 1.
  int dir = x < -0.5f ? -1 : (x > 0.5f ? 1 : 0);
  int& was = stickDir_[pad];
  // A stick reports many positions, but only a change of direction is an edge.
  if (dir == was) return;
  router_.noteDevice(InputDevice::Pad);
  refresh();
  // Lets go of whatever this stick held, even when the table changed since.
  const std::string source = stickSource(pad);
  for (auto& [action, holders] : holders_)
    if (holders.count(source)) edge(source, action, false);
  if (dir != 0)
    for (Action a : dir < 0 ? stickLeft_ : stickRight_) edge(source, a, true);
  was = dir;
}

void DeviceMapping::padAdded(int pad) { connected_.insert(pad); }

void DeviceMapping::padRemoved(int pad) {
  connected_.erase(pad);
  stickDir_.erase(pad);
  // The colon that ends the button prefix keeps pad 1 from matching "pad10:a"; the stick name has
  // no such ending and is compared whole.
  const std::string buttons = padSource(pad), stick = stickSource(pad);
  for (auto& [action, holders] : holders_) {
    // Names are copied out first because edge erases from the set being walked.
    std::vector<std::string> gone;
    for (const std::string& source : holders)
      if (source == stick || source.compare(0, buttons.size(), buttons) == 0) gone.push_back(source);
    for (const std::string& source : gone) edge(source, action, false);
  }
}

void DeviceMapping::releaseAll() {
  for (auto& [action, holders] : holders_) {
    if (holders.empty()) continue;
    // Emptied first, so the later real releases find no holder and don't release the action again.
    holders.clear();
    router_.release(action);
  }
  // With the direction forgotten, a stick still pushed over presses again at its next report.
  stickDir_.clear();
}

std::vector<Action> DeviceMapping::actionsForKey(const std::string& name) {
  refresh();
  std::vector<Action> out;
  auto range = keys_.equal_range(name);
  // Equal keys keep their order of insertion, so actions come out in table order.
  for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
  return out;
}

}  // namespace ink
