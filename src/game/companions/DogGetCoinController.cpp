/*
 * Each frame the dog either keeps to the fighter or chases a coin, and isGetCoin decides which.
 * Near the fighter it paces by tween; catching up and chasing move it step by step, so they kill
 * the tween first. A chase lasts until the coin object is gone, then Update searches again.
 * Touching a coin only marks it and sets its value; GoldController does the flying and crediting.
 */
#include "game/companions/DogGetCoinController.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioController.h"
#include "game/companions/GoldController.h"
#include "game/companions/PaceMove.h"
#include "game/state/GameManager.h"

namespace game {

// Bounds are inclusive and the first match wins: stage 30 gives 25, stage 31 gives 30.
int DogGetCoinController::coinValueFor(int stage) {
  if (stage <= 20) return 15;
  if (stage <= 30) return 25;
  if (stage <= 40) return 30;
  if (stage <= 50) return 50;
  return 80;
}

void DogGetCoinController::setAnim(const char* name) {
  if (auto* sk = companionArt(gameObject()); sk && sk->animationName() != name) sk->setAnimationName(name);
}

void DogGetCoinController::Start() {
  Coin.clear();
  for (ink::GameObject* c : world().findAllWithTag("Coin")) Coin.emplace_back(c);
  increaseCoin = coinValueFor(GameManager::stage);
}

void DogGetCoinController::Update() {
  ink::GameObject* fighter = Player.get();
  if (!isGetCoin && fighter) {
    distance = std::fabs(gameObject().position().x - fighter->position().x);
    if (distance > kFollowFrom) {
      // A leg still running would go on writing x against the steps below. Clearing isMove lets
      // pacing start afresh once the dog is near again.
      _tweenMove.kill();
      isMove = false;
      walkTowardX(gameObject(), companionArt(gameObject()), fighter->position().x, kSpeed * world().time().deltaTime);
      setAnim("walk2");
    } else {
      setAnim("walk");
      // FlipMove renews itself as each leg completes, so it is called here only when no leg runs;
      // otherwise every frame would add another tween.
      if (!isMove) FlipMove();
    }
  }
  ink::GameObject* coin = _target.get();
  if (!coin) {
    FindTarget();
    isGetCoin = false;
    return;
  }
  distance1 = std::fabs(gameObject().position().x - coin->position().x);
  isGetCoin = true;
  _tweenMove.kill();
  isMove = false;
  // It runs along the ground: a coin already flying to the counter is followed below it.
  walkTowardX(gameObject(), companionArt(gameObject()), coin->position().x, kSpeed * world().time().deltaTime);
  setAnim("run");
}

void DogGetCoinController::FlipMove() {
  if (auto leg = startPaceLeg(gameObject(), Player, kPaceOffset, kPaceLeg, [this] { FlipMove(); })) {
    _tweenMove = *leg;
    isMove = true;
  }
}

void DogGetCoinController::FindTarget() {
  Coin.clear();
  const float x = gameObject().position().x;
  for (ink::GameObject* c : world().findAllWithTag("Coin")) {
    Coin.emplace_back(c);
    distance1 = std::fabs(x - c->position().x);
    // A later coin in range replaces an earlier one, so the target is the last one found, not the
    // nearest.
    if (distance1 < kSeekRange) _target = c;
  }
}

void DogGetCoinController::OnTriggerEnter2D(ink::GameObject& other) {
  if (!other.compareTag("Coin")) return;
  if (AudioController::Instance) AudioController::Instance->SoundPlayerEatItem();
  if (auto* coin = other.GetComponent<GoldController>()) {
    coin->isMagnet = true;
    coin->_value = increaseCoin;
  }
}

}  // namespace game
