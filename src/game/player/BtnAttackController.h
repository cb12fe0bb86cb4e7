#pragma once
// `BtnAttackController`: the attack button. It fires on touch-down, so every
// new finger on the button is one press: it listens to the touch service's
// global touch-down while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"

namespace game {

class BtnAttackController : public ink::Behaviour {
 public:
  ink::ObjectRef Player;  // the fighter, whose PlayerController takes the press

  void OnEnable() override;
  void OnDisable() override;
  const char* typeName() const override { return "BtnAttackController"; }

 private:
  ink::SubscriptionId subscription_ = 0;
};

}  // namespace game
