#pragma once
// The fighter's pickup sensor: a trigger on a child of the fighter that passes the coins and
// buff pickups it meets to the fighter's controller. Being a separate, untagged object, it is
// never mistaken for the fighter's body by enemy shots.
#include "engine/core/Component.h"

namespace game {

class PickupSensor : public ink::Component {
 public:
  // The physics step leaves a kinematic body where it was: put it back on the fighter each
  // frame, so that the next step moves it along.
  void Update() override;
  void OnTriggerEnter2D(ink::GameObject& other) override;
  const char* typeName() const override { return "PickupSensor"; }
};

}  // namespace game
