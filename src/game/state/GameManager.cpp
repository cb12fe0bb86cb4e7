/*
 * Puts the mutable game state back to its starting values in memory alone; the save store is not
 * touched, so a later SaveGame() writes these values over the stored progress.
 */
#include "game/state/GameManager.h"

namespace game {

void GameManager::ResetToInitialValues() {
  key_sound = 1;
  key_music = 1;
  indexVukhi = 0;
  Tutorial = 0;
  number_tutorial = 2;
  key_stage = 1;
  key_stageHard = 1;
  stage = 1;
  map = 0;
  hesotangdame = 1;
  isBossDeath = false;
  isWin = false;
  isHard = false;
  Key_numberkill = 0;
  AllEnemy.clear();
  AllBoom.clear();
  BonusStage.assign(kStageCount, -1);
  BonusStageHard.assign(kStageCount, -1);
  // Weapon 0 alone starts owned, at level 0.
  levelUpgrade = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  levelPlayer = 1;
  numberKill = 0;
  TotalgoldStage = 0;
  ExpEnemyDie = 0;
  numberHealth = 3;
  numberBigHealth = 1;
  TotalCoin = 12000;
  Dog = 0;
  BonusGift = 0;
  rate = 0;
  numberRate = 0;
  countAdsWeapon.assign(kWeaponCount, 0);
  countAdsItem.assign(kAdsItemCount, 0);
}

}  // namespace game
