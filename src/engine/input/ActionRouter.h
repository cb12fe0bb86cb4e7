#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

namespace ink {

class TouchService;
class World;

enum class InputDevice { Touch, Keyboard, Pad };

// Turns logical actions into presses of the on-screen object that the current scene binds
// to them (by object name), through the same path as a finger.
class ActionRouter {
 public:
  ActionRouter(World& world, TouchService& touch) : world_(world), touch_(touch) {}

  // The scene names which object each action presses ("" = none).
  void bind(Action a, std::string objectName) { targets_[slot(a)] = std::move(objectName); }
  void clearBindings();
  const std::string& target(Action a) const { return targets_[slot(a)]; }

  // Device edges. Returns false when the action's object can't be pressed now.
  bool press(Action a);
  void release(Action a);
  bool held(Action a) const { return held_[slot(a)]; }
  static int fingerFor(Action a) { return 1000 + static_cast<int>(a); }

  // The device the player used last: a finger or the mouse put down since the last key or pad
  // edge makes it Touch again.
  void noteDevice(InputDevice d);
  InputDevice lastDevice() const;

  // Which keys and pad buttons feed each action: the game's table (empty until it sets one).
  BindingTable& table() { return table_; }
  const BindingTable& table() const { return table_; }

 private:
  // The action's index; an id outside 0..kMaxActions-1 throws std::out_of_range.
  static size_t slot(Action a);

  World& world_;
  TouchService& touch_;
  std::array<std::string, kMaxActions> targets_{};
  std::array<bool, kMaxActions> held_{};
  BindingTable table_;
  InputDevice lastDevice_ = InputDevice::Touch;
  uint64_t fingersAtNote_ = 0;  // TouchService::fingersDown() when a key or pad was last used
};

}  // namespace ink
