/*
 * Supplies the default table tying actions to keys and pad buttons, and the printable names of the
 * actions. The table is built on the first call and the same instance is returned by reference
 * afterwards.
 */
#include "engine/input/InputBindings.h"

namespace ink {

const std::vector<KeyBinding>& defaultBindings() {
  // An input may appear in several rows: Escape gives both Pause and Back, and pad b both Slide
  // and Back. Lookups by input must therefore expect more than one action.
  static const std::vector<KeyBinding> table = {
      {Action::WalkLeft, {"A", "Left"}, {"dpleft"}, "walk left"},
      {Action::WalkRight, {"D", "Right"}, {"dpright"}, "walk right"},
      {Action::Attack, {"J"}, {"a"}, "attack"},
      {Action::Skill1, {"K"}, {"x"}, "skill 1"},
      {Action::Skill2, {"L"}, {"y"}, "skill 2"},
      {Action::Slide, {"Space"}, {"b"}, "slide"},
      {Action::Potion, {"Q"}, {"leftshoulder"}, "small potion"},
      {Action::BigPotion, {"E"}, {"rightshoulder"}, "big potion"},
      {Action::Pause, {"Escape"}, {"start"}, "pause / back"},
      {Action::Speed, {"Tab"}, {"back"}, "speed"},
      {Action::Back, {"Escape"}, {"b"}, "back"},
      {Action::Confirm, {"Return"}, {"a"}, "confirm"},
  };
  return table;
}

const char* actionName(Action a) {
  // With no default case, compilers that warn about unhandled enumerators can point out a newly
  // added action. Count and out-of-range values end at the "?" below.
  switch (a) {
    case Action::WalkLeft: return "WalkLeft";
    case Action::WalkRight: return "WalkRight";
    case Action::Attack: return "Attack";
    case Action::Skill1: return "Skill1";
    case Action::Skill2: return "Skill2";
    case Action::Slide: return "Slide";
    case Action::Potion: return "Potion";
    case Action::BigPotion: return "BigPotion";
    case Action::Pause: return "Pause";
    case Action::Speed: return "Speed";
    case Action::Back: return "Back";
    case Action::Confirm: return "Confirm";
    case Action::Count: break;
  }
  return "?";
}

}  // namespace ink
