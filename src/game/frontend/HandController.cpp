#include "game/frontend/HandController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Renderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void HandController::OnEnable() {
  if (type != 1) return;
  ink::GameObject& obj = gameObject();
  ink::Tweens::kill(obj);
  if (!placed_) {
    placed_ = true;
    restY_ = obj.position().y;
  }
  ink::Vec3 p = obj.position();
  obj.setPosition({p.x, restY_, p.z});
  // 0.3 world units; in screen space (design pixels, 720 for the 10 units of
  // the view) the same share of the screen.
  const float drop = ink::isInScreenSpace(obj) ? kDrop * 72.0f : kDrop;
  Move(restY_ - drop);
}

void HandController::Move(float posY) {
  ink::Tweens::moveY(gameObject(), posY, kHalfTrip).ease(ink::Ease::Linear).loops(-1, ink::LoopType::Yoyo).unscaled();
}

}  // namespace game
