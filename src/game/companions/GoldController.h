#pragma once
// `GoldController`: a dropped coin (tag "Coin"). Collectors set `isMagnet` and `_value`; the
// coin then flies to the HUD counter tagged "TotalGold" and is credited once.
//
// Shared contract: the fighter and the dog set the two fields below. The owner
// (companions/) may add members freely but keeps these names.
#include "engine/core/Behaviour.h"

namespace game {

class GoldController : public ink::Behaviour {
 public:
  bool isMagnet = false;  // set by a collector: fly to the counter
  int _value = 0;         // coins this coin is worth, set by the collector

  const char* typeName() const override { return "GoldController"; }
};

}  // namespace game
