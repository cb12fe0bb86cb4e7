#pragma once
// The fighter's pickup sensor: a trigger on a child of the fighter that passes the coins and
// buff pickups it meets to the fighter's controller. Being a separate, untagged object, it is
// never mistaken for the fighter's body by enemy shots.
#include "engine/core/Component.h"

namespace game {

class PickupSensor : public ink::Component {
 public:
  void OnTriggerEnter2D(ink::GameObject& other) override;
  const char* typeName() const override { return "PickupSensor"; }
};

}  // namespace game
