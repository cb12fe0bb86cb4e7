/*
 * Draws the gift once in Start and leaves its kind in GameManager::BonusGift, where gift::Grant
 * reads it later, while OnEnable hides the no-thanks button and starts its delay.
 */
#include "game/frontend/GiftOffer.h"

#include <string>

#include "engine/core/World.h"
#include "game/frontend/GiftRules.h"
#include "game/state/GameManager.h"

namespace game {

void GiftOffer::OnEnable() {
  if (ink::GameObject* b = _btnNothanks.get()) b->SetActive(false);
  StartCoroutine(ActiveNoThank());
}

ink::Routine GiftOffer::ActiveNoThank() {
  co_await ink::WaitForSeconds(kNoThanksDelay);
  if (ink::GameObject* b = _btnNothanks.get()) b->SetActive(true);
}

void GiftOffer::Start() {
  randomMau = world().random().range(0, 1);
  int shown = 0;
  if (randomMau == 1) {
    GameManager::BonusGift = 1;
    shown = gift::PotionPicture(GameManager::key_stage);
  } else {
    GameManager::BonusGift = 0;
    if (ink::TextMesh* t = texhMeshcoin.get()) t->text = std::to_string(gift::CoinAmount());
  }
  // One picture is left on: a potion gift at key_stage 25 gives picture 2, so bonus[2] is shown
  // and the others are hidden.
  for (size_t i = 0; i < bonus.size(); ++i)
    if (ink::GameObject* b = bonus[i].get()) b->SetActive(static_cast<int>(i) == shown);
}

}  // namespace game
