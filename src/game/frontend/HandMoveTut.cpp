#include "game/frontend/HandMoveTut.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void HandMoveTut::Start() {
  if (!posMove) return;
  // The tween service's default ease, restarting from where the hand began.
  ink::Tweens::moveX(gameObject(), posMove->position().x, seconds).loops(-1, ink::LoopType::Restart);
}

}  // namespace game
