#pragma once
// The five-step combo that the fighter and the zed's clone share: the first
// press plays "attack1", and each press after a step's "chuyen" event chains the
// next step.

namespace game {

// The step to play this frame while a combo is requested, or nullptr. `a` is
// the "chuyen" events seen in the combo, `chuyen` whether the playing step has
// passed its own, `isComplete` false while a press waits; it turns true when
// the press starts a step.
const char* nextComboStep(int a, bool chuyen, bool& isComplete);

// Whether a press now chains the next step (the same rule as nextComboStep): the
// chaining window the training room shows under the fighter.
inline bool comboChainOpen(int a, bool chuyen) { return chuyen && a >= 1 && a <= 4; }

// The combo's last step ("attack5").
inline constexpr const char* kLastComboStep = "attack5";

}  // namespace game
