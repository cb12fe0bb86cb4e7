#pragma once
// `BtnBuyItem`: a buy button of the shop; forwards its weapon or item index.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class ShopController;

class BtnBuyItem : public ink::Behaviour {
 public:
  int idBuyItem = 0;  // weapon index (row buttons) or item index (direct item buttons)
  ink::CompRef<ShopController> shopController;

  void ClickBuyItem();    // a weapon row: buy, or upgrade when owned
  void ClickBuyHealth();  // an item row: buy one
  const char* typeName() const override { return "BtnBuyItem"; }
};

}  // namespace game
