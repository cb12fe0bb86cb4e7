#pragma once
// `DialogGoToShop`: the not-enough-coins dialog. Never destroyed: parked above
// the view and brought to the centre by the shop, which sets the placement its
// gold video will use.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/scene/TextMesh.h"

namespace game {

class ShopController;

class DialogGoToShop : public ink::Behaviour {
 public:
  ink::CompRef<ShopController> _shopController;
  ink::CompRef<ink::TextMesh> _txtCoin;  // the coins a video pays
  std::string place = "gold_weapon";     // "gold_weapon" or "gold_item"

  void Start() override;
  void OnClickWatchAds();
  void OnClickGoShop();
  void OnClickCloseAdsGold();
  const char* typeName() const override { return "DialogGoToShop"; }
};

}  // namespace game
