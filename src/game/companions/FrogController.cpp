/*
 * Start reads the frog's x once and leaves the crossing to an endless tween, so place the frog
 * before then.
 */
#include "game/companions/FrogController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace game {

void FrogController::Start() {
  const float x = gameObject().position().x;
  ink::Tweens::moveX(gameObject(), x + kCross, kCrossing).ease(ink::Ease::Linear).loops(-1, ink::LoopType::Restart);
}

}  // namespace game
