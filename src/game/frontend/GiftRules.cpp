#include "game/frontend/GiftRules.h"

#include "game/state/GameManager.h"

namespace game::gift {

int CoinAmount(int keyStage) {
  if (keyStage >= 51) return 8000;
  int tier = keyStage <= 10 ? 1 : (keyStage - 1) / 10 + 1;  // 1..10 -> 1, 11..20 -> 2, ...
  return 1000 * tier;
}

int PotionCount(int keyStage) {
  if (keyStage <= 20) return 2;
  if (keyStage <= 30) return 3;
  if (keyStage <= 54) return 2;
  return 3;
}

bool PotionsBig(int keyStage) { return keyStage >= 31; }

int PotionPicture(int keyStage) {
  if (keyStage <= 20) return 1;
  if (keyStage <= 30) return 2;
  if (keyStage <= 54) return 3;
  return 4;
}

void Grant() {
  int k = GameManager::key_stage;
  if (GameManager::BonusGift != 0) {
    (PotionsBig(k) ? GameManager::numberBigHealth : GameManager::numberHealth) += PotionCount(k);
  } else {
    GameManager::TotalCoin += CoinAmount(k);
  }
}

}  // namespace game::gift
