/*
 * The shop is looked up at each click, and a click without one does nothing.
 */
#include "game/shop/BtnAdsShop.h"

#include "game/shop/ShopController.h"

namespace game {

void BtnAdsShop::ShowAdsWeapon() {
  if (ShopController* shop = shopController.get()) shop->WatchAdsWeapon(idAds);
}

void BtnAdsShop::ShowAdsItem() {
  if (ShopController* shop = shopController.get()) shop->WatchAdsItem(idAds);
}

}  // namespace game
