#pragma once
#include <string>
#include <vector>

namespace ink {

// Logical actions fed by every device. Fight actions press on-screen buttons, so locks,
// cooldowns and tutorial steps apply to keys and gamepads too; menu actions stay apart.
enum class Action {
  WalkLeft, WalkRight, Attack, Skill1, Skill2, Slide, Potion, BigPotion,  // fight
  Pause, Speed,                                                           // stage
  Back, Confirm,                                                          // menus
  Count
};

struct KeyBinding {
  Action action;
  std::vector<std::string> keys;     // SDL key names ("A", "Left", "Space")
  std::vector<std::string> buttons;  // SDL game-controller button names ("a", "dpleft", "start")
  const char* help;                  // shown in the F1 overlay
};

// The one table of bindings.
const std::vector<KeyBinding>& defaultBindings();
const char* actionName(Action a);

}  // namespace ink
