/*
 * Enabling starts two tweens together: a scale from 0.4 to 1 in 0.3 s, and a relative rise whose
 * completion deactivates the object.
 */
#include "game/stage/GoldBonusPop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void GoldBonusPop::OnEnable() {
  ink::GameObject& obj = gameObject();
  obj.setLocalScale({0.4f, 0.4f});
  ink::Tweens::scale(obj, 1.0f, 0.3f).ease(ink::Ease::OutBack);
  ink::Tweens::localMoveY(obj, rise, seconds).relative().onComplete([&obj] { obj.SetActive(false); });
}

}  // namespace game
