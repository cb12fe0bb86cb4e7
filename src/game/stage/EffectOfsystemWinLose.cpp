/*
 * Grows both parts linearly to vertical scale 1 on each enable, even while the time scale is 0.
 */
#include "game/stage/EffectOfsystemWinLose.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void EffectOfsystemWinLose::OnEnable() {
  for (const ink::ObjectRef& part : {tab_center, inTab_center})
    if (part) ink::Tweens::scaleY(*part.get(), 1.0f, openSeconds).ease(ink::Ease::Linear).unscaled();
}

}  // namespace game
