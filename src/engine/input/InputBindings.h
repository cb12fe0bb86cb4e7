#pragma once
#include <string>
#include <vector>

namespace ink {

// A logical action: an id the game gives each of its actions, 0 up to kMaxActions - 1; the
// engine knows none of them by name. Every device feeds actions, and the game decides what each
// one presses (on-screen buttons, so locks, cooldowns and tutorial steps apply to keys and pads
// too). Which keys, pad buttons and stick directions feed each is the game's table, handed in
// through its hooks.
enum class Action : int {};
inline constexpr int kMaxActions = 32;

struct KeyBinding {
  Action action;
  std::vector<std::string> keys;     // SDL key names ("A", "Left", "Space")
  std::vector<std::string> buttons;  // SDL game-controller button names ("a", "dpleft", "start")
  std::string help;                  // shown in the F1 overlay
  int stick = 0;                     // the left stick pushed this way feeds it: -1 left, 1 right, 0 not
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

}  // namespace ink
