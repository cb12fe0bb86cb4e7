#pragma once
// What a gift offer gives, by the highest unlocked stage (`GameManager::key_stage`), and the
// grant shared by the map's and the gameplay scene's panels.
namespace game::gift {

// Coins of a coin gift: the shop's gold-video amount for the unlocked stage.
int CoinAmount();
// Potions of a potion gift and whether they are big ones.
int PotionCount(int keyStage);
bool PotionsBig(int keyStage);
// Which potion picture of a panel shows that gift (entries 1..4; entry 0 is the coin picture).
int PotionPicture(int keyStage);
// Adds the gift of the kind last drawn (`GameManager::BonusGift`: 1 potions, 0 coins).
void Grant();

}  // namespace game::gift
