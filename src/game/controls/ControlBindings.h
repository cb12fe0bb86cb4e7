#pragma once
// The player's bindings: the game's table with the rebindings made on the controls screen.
// A key or button another action holds is swapped between the two; Esc and Start stay with
// pause and back.
#include <string>
#include <vector>

#include "engine/input/InputBindings.h"
#include "game/controls/ControlActions.h"

namespace ink {
class ActionRouter;
}

namespace game {

enum class InputKind { Key, Button };

struct RebindResult {
  enum class Outcome { Bound, Swapped, Refused };
  Outcome outcome = Outcome::Bound;
  ink::Action other = GameAction::Count;  // the action that gave its key up in a swap
  std::string reason;                     // why refused: "reserved" or "unknown"
};

// How the walk and fight buttons step aside while a gamepad is in use.
enum class PadFade { Faint, Hidden };

class ControlBindings {
 public:
  PadFade padFade = PadFade::Faint;  // the player's choice; reset to defaults leaves it

  ControlBindings();

  RebindResult rebind(ink::Action a, InputKind kind, const std::string& name);
  void resetToDefaults();

  const std::vector<std::string>& names(ink::Action a, InputKind kind) const;
  // Replaces an action's names as they are (the store, after checking them).
  void setNames(ink::Action a, InputKind kind, std::vector<std::string> names);
  // The action among the rebindable ones that holds a name, Count when none.
  ink::Action holder(InputKind kind, const std::string& name) const;
  const std::vector<ink::KeyBinding>& rows() const { return rows_; }
  bool isDefault() const;

  // Hands the table to the engine's devices.
  void applyTo(ink::ActionRouter& router) const;

 private:
  ink::KeyBinding& row(ink::Action a);
  const ink::KeyBinding& row(ink::Action a) const;

  std::vector<ink::KeyBinding> rows_;
};

// "Esc" for "Escape", "Start" for "start": how the screen writes a name.
std::string displayName(InputKind kind, const std::string& name);

}  // namespace game
