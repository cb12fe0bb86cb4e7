/*
 * Sizes a gift by the unlocked stage and pays it out; the potion queries share one table row, so
 * count, kind and picture agree for the same stage.
 */
#include "game/frontend/GiftRules.h"

#include <climits>

#include "game/shop/ShopController.h"
#include "game/state/GameManager.h"

namespace game::gift {

namespace {

struct PotionGift {
  int upToStage;  // highest `key_stage` of the row
  int count;      // potions given
  bool big;       // big potions rather than small ones
  int picture;    // entry of the panel's pictures
};

constexpr PotionGift kPotionGifts[] = {
    {20, 2, false, 1},
    {30, 3, false, 2},
    {54, 2, true, 3},
    {INT_MAX, 3, true, 4},
};

const PotionGift& PotionRow(int keyStage) {
  // The first match wins, so rows must rise by upToStage: stage 20 gives 2 small potions, stage 21
  // gives 3.
  for (const PotionGift& row : kPotionGifts)
    if (keyStage <= row.upToStage) return row;
  return kPotionGifts[3];
}

}  // namespace

int CoinAmount() { return ShopController::CoinsByStage(); }

int PotionCount(int keyStage) { return PotionRow(keyStage).count; }

bool PotionsBig(int keyStage) { return PotionRow(keyStage).big; }

int PotionPicture(int keyStage) { return PotionRow(keyStage).picture; }

void Grant() {
  // The amount follows key_stage at the moment of payment, not at the draw.
  int k = GameManager::key_stage;
  if (GameManager::BonusGift != 0) {
    (PotionsBig(k) ? GameManager::numberBigHealth : GameManager::numberHealth) += PotionCount(k);
  } else {
    GameManager::TotalCoin += CoinAmount();
  }
}

}  // namespace game::gift
