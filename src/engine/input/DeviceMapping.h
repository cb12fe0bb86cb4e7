#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

namespace ink {

class ActionRouter;

// Keys, pad buttons and the left stick, turned into presses of logical actions through the
// router's bindings table (re-read whenever the game sets a new one).
class DeviceMapping {
 public:
  enum class Device { Key, Pad };
  // A screen that takes raw input (a rebinding prompt) sees every edge first; returning true
  // keeps it from the actions.
  using RawHandler = std::function<bool(Device, const std::string& name, bool down)>;

  explicit DeviceMapping(ActionRouter& router);
  // Names as SDL spells them ("A", "Left", "Space"; "a", "dpleft", "start").
  void key(const std::string& name, bool down);
  void padButton(const std::string& name, bool down);
  // Left stick x in -1..1; beyond half way it walks.
  void stickX(float x);
  std::vector<Action> actionsForKey(const std::string& name);

  void setRawHandler(RawHandler handler) { raw_ = std::move(handler); }
  // Lets go of everything held (a screen opening over the fight), so no press sticks.
  void releaseAll();

 private:
  // Presses for a source ("key:A", "pad:dpleft", "stick"); the action is let go only when
  // the last input holding it is released.
  void edge(const std::string& source, Action a, bool down);
  void refresh();

  ActionRouter& router_;
  std::multimap<std::string, Action> keys_, pads_;
  std::vector<Action> stickLeft_, stickRight_;  // fed by the stick pushed left, right
  std::map<Action, std::set<std::string>> holders_;
  RawHandler raw_;
  int generation_ = -1;  // of the table the maps were built from
  int stickDir_ = 0;
};

}  // namespace ink
