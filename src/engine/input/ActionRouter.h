#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

namespace ink {

class TouchService;
class World;

// Turns logical actions into presses of the on-screen object that the current scene binds
// to them (by object name), through the same path as a finger.
class ActionRouter {
 public:
  ActionRouter(World& world, TouchService& touch) : world_(world), touch_(touch) {}

  // The scene names which object each action presses ("" = none).
  void bind(Action a, std::string objectName) { targets_[static_cast<size_t>(a)] = std::move(objectName); }
  void clearBindings();
  const std::string& target(Action a) const { return targets_[static_cast<size_t>(a)]; }

  // Device edges. Returns false when the action's object can't be pressed now.
  bool press(Action a);
  void release(Action a);
  bool held(Action a) const { return held_[static_cast<size_t>(a)]; }
  static int fingerFor(Action a) { return 1000 + static_cast<int>(a); }

 private:
  World& world_;
  TouchService& touch_;
  std::array<std::string, static_cast<size_t>(Action::Count)> targets_{};
  std::array<bool, static_cast<size_t>(Action::Count)> held_{};
};

}  // namespace ink
