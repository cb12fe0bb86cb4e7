#pragma once
// `BtnAdsShop`: an advert button of the shop; forwards its weapon or item
// index.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class ShopController;

class BtnAdsShop : public ink::Behaviour {
 public:
  int idAds = 0;  // weapon index (weapon offers) or item index (item offers)
  ink::CompRef<ShopController> shopController;

  void ShowAdsWeapon();
  void ShowAdsItem();
  const char* typeName() const override { return "BtnAdsShop"; }
};

}  // namespace game
