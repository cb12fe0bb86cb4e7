#pragma once
// Under the demo table: the upgrade button for an owned weapon, the buy button
// for one that is not owned yet, following the shop's selection.
#include <string>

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
  // The string key of weapon i's name ("shop.weapon.4": "SWORD").
  static std::string WeaponNameKey(int weapon) { return "shop.weapon." + std::to_string(weapon); }
  void Update() override;
  const char* typeName() const override { return "ShopSelectionPanel"; }
};

}  // namespace game
