#pragma once
// Under the demo table: the upgrade button for an owned weapon, the buy button
// for one that is not owned yet, following the shop's selection.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/scene/TextMesh.h"

namespace game {

class ShopController;

class ShopSelectionPanel : public ink::Behaviour {
 public:
  ink::CompRef<ShopController> shop;
  ink::ObjectRef upgradeButton, buyButton;
  ink::CompRef<ink::TextMesh> title;  // the selected weapon's name
  static constexpr const char* kWeaponNames[10] = {"FISTS",       "STAFF",    "CLAW", "GUAN DAO", "SWORD",
                                                   "CLOUD SWORD", "CROSSBOW", "PIKE", "AXE",      "ZED"};
  void Update() override;
  const char* typeName() const override { return "ShopSelectionPanel"; }
};

}  // namespace game
