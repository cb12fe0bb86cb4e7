#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

namespace ink {

class ActionRouter;

// Keys, pad buttons and the left stick, turned into presses of logical actions through the
// bindings table.
class DeviceMapping {
 public:
  explicit DeviceMapping(ActionRouter& router);
  // Names as SDL spells them ("A", "Left", "Space"; "a", "dpleft", "start").
  void key(const std::string& name, bool down);
  void padButton(const std::string& name, bool down);
  // Left stick x in -1..1; beyond half way it walks.
  void stickX(float x);
  std::vector<Action> actionsForKey(const std::string& name) const;

 private:
  // Presses for a source ("key:A", "pad:dpleft", "stick"); the action is let go only when
  // the last input holding it is released.
  void edge(const std::string& source, Action a, bool down);

  ActionRouter& router_;
  std::multimap<std::string, Action> keys_, pads_;
  std::map<Action, std::set<std::string>> holders_;
  int stickDir_ = 0;
};

}  // namespace ink
