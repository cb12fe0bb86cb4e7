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
  // Names as SDL spells them ("A", "Left", "Space"; "a", "dpleft", "start"). Each pad is told
  // apart by its id (the window's joystick instance id), so pads never let go of each other's
  // presses; the overloads without an id are pad 0.
  void key(const std::string& name, bool down);
  void padButton(int pad, const std::string& name, bool down);
  void padButton(const std::string& name, bool down) { padButton(0, name, down); }
  // Left stick x in -1..1; beyond half way it walks.
  void stickX(int pad, float x);
  void stickX(float x) { stickX(0, x); }
  // A pad plugged in or out. Unplugging lets go of what that pad held (it sends no releases
  // once gone) and of nothing else; neither is a use of the pad, and neither pauses.
  void padAdded(int pad);
  void padRemoved(int pad);
  int padsConnected() const { return static_cast<int>(connected_.size()); }
  std::vector<Action> actionsForKey(const std::string& name);

  void setRawHandler(RawHandler handler) { raw_ = std::move(handler); }
  // Lets go of everything held (a screen opening over the fight), so no press sticks.
  void releaseAll();

 private:
  // Presses for a source ("key:A", "pad0:dpleft", "stick0"); the action is let go only when
  // the last input holding it is released.
  void edge(const std::string& source, Action a, bool down);
  void refresh();

  ActionRouter& router_;
  std::multimap<std::string, Action> keys_, pads_;
  std::vector<Action> stickLeft_, stickRight_;  // fed by the stick pushed left, right
  std::map<Action, std::set<std::string>> holders_;
  RawHandler raw_;
  int generation_ = -1;          // of the table the maps were built from
  std::map<int, int> stickDir_;  // per pad: -1 walking left, 0 still, 1 walking right
  std::set<int> connected_;      // pads plugged in
};

}  // namespace ink
