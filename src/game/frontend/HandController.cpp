#include "game/frontend/HandController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Renderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void HandController::OnEnable() {
  if (type != 1) return;
  ink::GameObject& obj = gameObject();
  ink::Tweens::kill(obj);
  // In its parent's space: a hand on a panel that is still opening from a
  // flat line has a parent of zero height, where world positions cannot be
  // turned back into local ones.
  if (!placed_) {
    placed_ = true;
    restY_ = obj.localPosition().y;
  }
  ink::Vec3 p = obj.localPosition();
  obj.setLocalPosition({p.x, restY_, p.z});
  // 0.3 world units; in screen space (design pixels, 720 for the 10 units of
  // the view) the same share of the screen.
  const float drop = ink::isInScreenSpace(obj) ? kDrop * 72.0f : kDrop;
  ink::Tweens::localMoveY(obj, restY_ - drop, kHalfTrip)
      .ease(ink::Ease::Linear)
      .loops(-1, ink::LoopType::Yoyo)
      .unscaled();
}

void HandController::Move(float posY) {
  ink::Tweens::moveY(gameObject(), posY, kHalfTrip).ease(ink::Ease::Linear).loops(-1, ink::LoopType::Yoyo).unscaled();
}

}  // namespace game
