#include "game/player/ComboChain.h"

namespace game {

const char* nextComboStep(int a, bool chuyen, bool& isComplete) {
  static constexpr const char* kChained[] = {"attack2", "attack3", "attack4", kLastComboStep};
  if (a == 0 && !chuyen) {
    isComplete = true;
    return "attack1";
  }
  if (comboChainOpen(a, chuyen) && !isComplete) {
    isComplete = true;
    return kChained[a - 1];
  }
  // A press that came too early or too late starts the combo over.
  if (!isComplete) return "attack1";
  return nullptr;
}

}  // namespace game
