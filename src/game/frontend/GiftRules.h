#pragma once
// What a gift offer gives, by the highest unlocked stage (`GameManager::key_stage`), and the
// grant shared by the map's and the gameplay scene's panels.
namespace game::gift {

// Coins of a coin gift (and of the shop's gold videos): 1000 per ten stages up to 5000, then 8000.
int CoinAmount(int keyStage);
// Potions of a potion gift and whether they are big ones.
int PotionCount(int keyStage);
bool PotionsBig(int keyStage);
// Which potion picture of a panel shows that gift (entries 1..4; entry 0 is the coin picture).
int PotionPicture(int keyStage);
// Adds the gift of the kind last drawn (`GameManager::BonusGift`: 1 potions, 0 coins).
void Grant();

}  // namespace game::gift
