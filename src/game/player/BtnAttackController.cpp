/*
 * While enabled, keeps one subscription to the touch service's global touch-down and passes each
 * touch picked on its own object to the fighter's PlayerController as an attack press.
 */
#include "game/player/BtnAttackController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchService.h"
#include "game/player/PlayerController.h"

namespace game {

void BtnAttackController::OnEnable() {
  auto* touch = world().service<ink::TouchService>();
  if (!touch || subscription_) return;
  subscription_ = touch->touchDown.subscribe([this](ink::GameObject* picked) {
    if (!picked || picked != &gameObject()) return;
    if (ink::GameObject* player = Player.get())
      if (auto* pc = player->GetComponent<PlayerController>()) pc->OnclickAttack();
  });
}

void BtnAttackController::OnDisable() {
  if (auto* touch = world().service<ink::TouchService>(); touch && subscription_)
    touch->touchDown.unsubscribe(subscription_);
  // Zero means not subscribed, which OnEnable tests, so the next enable subscribes again.
  subscription_ = 0;
}

}  // namespace game
