/*
 * Holds the fixed tables behind the game's input: action names, default bindings, the order of the
 * rebindable actions, and the key and pad names a binding may use. They hang together by position
 * and spelling: an action's id indexes its name, and the names in the default bindings are spelled
 * exactly as the known-name checks expect. The tables are static and read-only, so the returned
 * references stay valid while the game runs.
 */
#include "game/controls/ControlActions.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace game {

using ink::Action;

const char* actionName(Action a) {
  // Indexed by the action's id, so the order must follow GameAction: id 2 gives "Attack".
  static const char* const kNames[] = {"WalkLeft", "WalkRight", "Attack", "Skill1", "Skill2", "Slide",
                                       "Potion",   "BigPotion", "Pause",  "Speed",  "Back",   "Confirm"};
  // Stops the build when a name is missing or extra, but cannot notice two names in the wrong
  // order.
  static_assert(std::size(kNames) == static_cast<size_t>(GameAction::Count));
  const int i = static_cast<int>(a);
  // Count is 12, one past the last index, so it yields "?" like a negative id does.
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}

const std::vector<ink::KeyBinding>& defaultControlBindings() {
  // A name may stand in more than one row: pad "b" is both slide and back, pad "a" both attack and
  // confirm. Row order matters as well, because ControlBindings::isDefault compares the player's
  // rows with these by index.
  static const std::vector<ink::KeyBinding> table = {
      {GameAction::WalkLeft, {"A", "Left"}, {"dpleft"}, "walk left", -1},
      {GameAction::WalkRight, {"D", "Right"}, {"dpright"}, "walk right", 1},
      {GameAction::Attack, {"J"}, {"a"}, "attack"},
      {GameAction::Skill1, {"K"}, {"x"}, "skill 1"},
      {GameAction::Skill2, {"L"}, {"y"}, "skill 2"},
      {GameAction::Slide, {"Space"}, {"b"}, "slide"},
      {GameAction::Potion, {"Q"}, {"leftshoulder"}, "small potion"},
      {GameAction::BigPotion, {"E"}, {"rightshoulder"}, "big potion"},
      {GameAction::Pause, {"Escape"}, {"start"}, "pause / back"},
      {GameAction::Speed, {"Tab"}, {"back"}, "speed"},
      {GameAction::Back, {"Escape"}, {"b"}, "back"},
      {GameAction::Confirm, {"Return"}, {"a"}, "confirm"},
  };
  return table;
}

const std::vector<Action>& rebindableActions() {
  // A position here is also the row index on the controls screen, so the two must be changed
  // together. Back and Confirm are left out, which makes rebind refuse them and holder pass over
  // them.
  static const std::vector<Action> list = {
      GameAction::WalkLeft, GameAction::WalkRight, GameAction::Attack,    GameAction::Skill1, GameAction::Skill2,
      GameAction::Slide,    GameAction::Potion,    GameAction::BigPotion, GameAction::Pause,  GameAction::Speed};
  return list;
}

bool isReservedKey(const std::string& keyName) { return keyName == "Escape"; }
bool isReservedButton(const std::string& buttonName) { return buttonName == "start"; }

bool isKnownKeyName(const std::string& name) {
  // SDL's names for the keys a player would fight with; F1, F3 and F11 belong to the window.
  static const char* const kNamed[] = {
      "Left",      "Right",      "Up",          "Down",      "Space",      "Tab",      "Return",    "Escape",
      "Backspace", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt", "Insert",
      "Delete",    "Home",       "End",         "PageUp",    "PageDown",   "Keypad 0", "Keypad 1",  "Keypad 2",
      "Keypad 3",  "Keypad 4",   "Keypad 5",    "Keypad 6",  "Keypad 7",   "Keypad 8", "Keypad 9",  "Keypad Enter",
      "F2",        "F4",         "F5",          "F6",        "F7",         "F8",       "F9",        "F10",
      "F12",       ",",          ".",           "/",         ";",          "'",        "[",         "]",
      "-",         "=",          "\\",          "`"};
  // Letters count in upper case only: "K" passes and "k" does not. An empty name matches nothing
  // in the list either.
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
  return std::any_of(std::begin(kNamed), std::end(kNamed), [&](const char* n) { return name == n; });
}

namespace {
struct PadName {
  const char* sdl;
  const char* glyph;
};
// One table serves both the check and the label, so a button added here becomes bindable and
// readable at once.
constexpr PadName kPadNames[] = {{"a", "A"},
                                 {"b", "B"},
                                 {"x", "X"},
                                 {"y", "Y"},
                                 {"back", "Back"},
                                 {"start", "Start"},
                                 {"leftstick", "LS"},
                                 {"rightstick", "RS"},
                                 {"leftshoulder", "LB"},
                                 {"rightshoulder", "RB"},
                                 {"dpup", "D-pad up"},
                                 {"dpdown", "D-pad down"},
                                 {"dpleft", "D-pad left"},
                                 {"dpright", "D-pad right"},
                                 {"misc1", "Share"},
                                 {"paddle1", "P1"},
                                 {"paddle2", "P2"},
                                 {"paddle3", "P3"},
                                 {"paddle4", "P4"},
                                 {"touchpad", "Touchpad"}};
}  // namespace

bool isKnownButtonName(const std::string& name) {
  return std::any_of(std::begin(kPadNames), std::end(kPadNames), [&](const PadName& p) { return name == p.sdl; });
}

std::string padGlyph(const std::string& name) {
  for (const PadName& p : kPadNames)
    if (name == p.sdl) return p.glyph;
  // A name outside the table is shown as it stands.
  return name;
}

}  // namespace game
