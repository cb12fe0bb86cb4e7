/*
 * Gives an action id a printable name through a switch; the names are string literals, so a caller
 * may keep the pointer and has nothing to free.
 */
#include "engine/input/InputBindings.h"

namespace ink {

const char* actionName(Action a) {
  switch (a) {
    case Action::WalkLeft:
      return "WalkLeft";
    case Action::WalkRight:
      return "WalkRight";
    case Action::Attack:
      return "Attack";
    case Action::Skill1:
      return "Skill1";
    case Action::Skill2:
      return "Skill2";
    case Action::Slide:
      return "Slide";
    case Action::Potion:
      return "Potion";
    case Action::BigPotion:
      return "BigPotion";
    case Action::Pause:
      return "Pause";
    case Action::Speed:
      return "Speed";
    case Action::Back:
      return "Back";
    case Action::Confirm:
      return "Confirm";
    case Action::Count:
      break;
  }
  // Action::Count and values without a case end here, so the result is never null.
  return "?";
}

}  // namespace ink
