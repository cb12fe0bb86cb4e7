#pragma once
#include <string>
#include <vector>

namespace ink {

// Logical action slots fed by every device. Fight actions press on-screen buttons, so locks,
// cooldowns and tutorial steps apply to keys and gamepads too; menu actions stay apart. Which
// keys and pad buttons feed each slot is the game's table, handed in through its hooks.
enum class Action {
  WalkLeft,
  WalkRight,
  Attack,
  Skill1,
  Skill2,
  Slide,
  Potion,
  BigPotion,  // fight
  Pause,
  Speed,  // stage
  Back,
  Confirm,  // menus
  Count
};

struct KeyBinding {
  Action action;
  std::vector<std::string> keys;     // SDL key names ("A", "Left", "Space")
  std::vector<std::string> buttons;  // SDL game-controller button names ("a", "dpleft", "start")
  std::string help;                  // shown in the F1 overlay
};

// The bindings in force: empty until the game sets its table; `generation` moves on each set so
// device mappings rebuild lazily.
class BindingTable {
 public:
  void set(std::vector<KeyBinding> rows) {
    rows_ = std::move(rows);
    ++generation_;
  }
  const std::vector<KeyBinding>& rows() const { return rows_; }
  int generation() const { return generation_; }

 private:
  std::vector<KeyBinding> rows_;
  int generation_ = 0;
};

const char* actionName(Action a);

}  // namespace ink
