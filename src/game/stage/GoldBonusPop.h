#pragma once
// The in-stage advert's coin bonus: pops up and rises when enabled, then hides
// itself.
#include "engine/core/Behaviour.h"

namespace game {

class GoldBonusPop : public ink::Behaviour {
 public:
  float rise = 90.0f;    // design pixels it rises
  float seconds = 1.4f;  // s of game time shown

  void OnEnable() override;
  const char* typeName() const override { return "GoldBonusPop"; }
};

}  // namespace game
