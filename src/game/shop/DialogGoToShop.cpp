#include "game/shop/DialogGoToShop.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsVideoController.h"
#include "game/shop/ShopController.h"

namespace game {

void DialogGoToShop::Start() {
  if (ink::TextMesh* t = _txtCoin.get()) t->text = std::to_string(ShopController::CoinsByStage());
}

// The reward comes back routed by placement to the shop, which pays and closes
// this dialog.
void DialogGoToShop::OnClickWatchAds() { AdsVideoController::ShowRewardedVideo(place); }

void DialogGoToShop::OnClickGoShop() {
  if (ShopController* shop = _shopController.get()) shop->OnclickbtnCoin();
  OnClickCloseAdsGold();
}

void DialogGoToShop::OnClickCloseAdsGold() { gameObject().setPosition(ShopController::kParkedAt); }

}  // namespace game
