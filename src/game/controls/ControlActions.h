#pragma once
// The game's input actions: which keys and pad buttons feed each one by default, which of them
// the player may rebind, and the names kept in controls.json.
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

namespace game {

// The game's actions, as the ids the engine's devices feed: fight, stage, then menus.
namespace GameAction {
inline constexpr ink::Action WalkLeft{0};
inline constexpr ink::Action WalkRight{1};
inline constexpr ink::Action Attack{2};
inline constexpr ink::Action Skill1{3};
inline constexpr ink::Action Skill2{4};
inline constexpr ink::Action Slide{5};
inline constexpr ink::Action Potion{6};
inline constexpr ink::Action BigPotion{7};
inline constexpr ink::Action Pause{8};
inline constexpr ink::Action Speed{9};
inline constexpr ink::Action Back{10};
inline constexpr ink::Action Confirm{11};
inline constexpr ink::Action Count{12};  // how many there are; also "none"
}  // namespace GameAction

// An action's name in controls.json and the string table ("WalkLeft"); "?" for none.
const char* actionName(ink::Action a);

// The game's table as first installed (and after "reset to defaults").
const std::vector<ink::KeyBinding>& defaultControlBindings();

// The actions the controls screen lists, in its order.
const std::vector<ink::Action>& rebindableActions();

// Esc and Start always pause and back out, so no other action can take them.
bool isReservedKey(const std::string& keyName);
bool isReservedButton(const std::string& buttonName);

// The names a binding may hold: a fixed list, so a file cannot make the game match anything else.
bool isKnownKeyName(const std::string& keyName);
bool isKnownButtonName(const std::string& buttonName);

// What a player reads for a pad button ("a" -> "A", "leftshoulder" -> "LB").
std::string padGlyph(const std::string& buttonName);

}  // namespace game
