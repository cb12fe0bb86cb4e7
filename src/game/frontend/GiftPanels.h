#pragma once
// The gift offer panels. The gameplay scene builds its win panel with an empty, inactive
// "systemGift" slot and hands it here to be filled with the panel and its `GiftControllerGamePlay`.
#include "engine/core/GameObject.h"

namespace game {

void BuildGamePlayGiftPanel(ink::GameObject& systemGift);

}  // namespace game
