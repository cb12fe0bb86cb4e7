#include "game/companions/TinkerController.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/companions/PaceMove.h"

namespace game {

ink::anim::SkeletonAnimation *TinkerController::art() const {
  return gameObject().GetComponentInChildren<ink::anim::SkeletonAnimation>();
}

void TinkerController::Update() {
  ink::GameObject *fighter = Player.get();
  if (!fighter)
    return;
  distance = std::fabs(gameObject().position().x - fighter->position().x);
  if (distance > kFollowFrom) {
    _tweenMove.kill();
    isMove = false;
    walkTowardX(gameObject(), art(), fighter->position().x,
                kSpeed * world().time().deltaTime);
  } else if (!isMove) {
    FlipMove();
  }
}

void TinkerController::FlipMove() {
  ink::GameObject *fighter = Player.get();
  if (!fighter)
    return;
  _tweenMove = startPaceLeg(gameObject(), art(), fighter->position().x,
                            kDriftOffset, kDriftLeg, [this] { FlipMove(); });
  isMove = true;
}

} // namespace game
