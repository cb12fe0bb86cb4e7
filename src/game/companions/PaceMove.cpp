#include "game/companions/PaceMove.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {

ink::TweenHandle startPaceLeg(ink::GameObject &self,
                              ink::anim::SkeletonAnimation *art, float fighterX,
                              float offset, float seconds,
                              std::function<void()> done) {
  const bool leftOfFighter = self.position().x < fighterX;
  if (art)
    art->setFlipX(leftOfFighter); // it goes right
  const float to = leftOfFighter ? fighterX + offset : fighterX - offset;
  return ink::Tweens::moveX(self, to, seconds)
      .ease(ink::Ease::Linear)
      .onComplete(std::move(done));
}

void walkTowardX(ink::GameObject &self, ink::anim::SkeletonAnimation *art,
                 float targetX, float step) {
  ink::Vec3 p = self.position();
  const float dx = targetX - p.x;
  p.x += std::fabs(dx) <= step ? dx : std::copysign(step, dx);
  self.setPosition(p);
  if (art)
    art->setFlipX(dx > 0);
}

} // namespace game
