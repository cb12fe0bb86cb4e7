#pragma once
// Under the demo table: the upgrade button for an owned weapon, the buy button
// for one that is not owned yet, following the shop's selection.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class ShopController;

class ShopSelectedButtons : public ink::Behaviour {
 public:
  ink::CompRef<ShopController> shop;
  ink::ObjectRef upgradeButton, buyButton;
  void Update() override;
  const char* typeName() const override { return "ShopSelectedButtons"; }
};

}  // namespace game
