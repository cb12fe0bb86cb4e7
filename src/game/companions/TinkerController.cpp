/*
 * Each frame, chases the fighter while farther than 1.5 units, otherwise keeps a drift leg going;
 * each leg is given FlipMove as its callback, so legs can chain.
 */
#include "game/companions/TinkerController.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/companions/PaceMove.h"

namespace game {

void TinkerController::Update() {
  ink::GameObject* fighter = Player.get();
  if (!fighter) return;
  distance = std::fabs(gameObject().position().x - fighter->position().x);
  if (distance > kFollowFrom) {
    _tweenMove.kill();
    // Cleared so that the first frame back within reach starts a fresh leg.
    isMove = false;
    walkTowardX(gameObject(), companionArt(gameObject()), fighter->position().x, kSpeed * world().time().deltaTime);
  } else if (!isMove) {
    FlipMove();
  }
}

void TinkerController::FlipMove() {
  if (auto leg = startPaceLeg(gameObject(), Player, kDriftOffset, kDriftLeg, [this] { FlipMove(); })) {
    _tweenMove = *leg;
    isMove = true;
  }
}

}  // namespace game
