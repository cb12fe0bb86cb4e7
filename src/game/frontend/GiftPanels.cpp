#include "game/frontend/GiftPanels.h"

namespace game {

// Placeholder until the gift panels are built: the slot stays empty.
void BuildGamePlayGiftPanel(ink::GameObject& systemGift) { (void)systemGift; }

}  // namespace game
