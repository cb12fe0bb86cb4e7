/*
 * Shared movement for companions whose art sits on a child: a timed leg past the fighter, and a
 * capped step toward an x for use every frame.
 */
#include "game/companions/PaceMove.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {

ink::anim::SkeletonAnimation* companionArt(const ink::GameObject& self) {
  return self.GetComponentInChildren<ink::anim::SkeletonAnimation>();
}

std::optional<ink::TweenHandle> startPaceLeg(ink::GameObject& self, const ink::ObjectRef& fighter, float offset,
                                             float seconds, std::function<void()> done) {
  ink::GameObject* f = fighter.get();
  if (!f) return std::nullopt;
  const float fighterX = f->position().x;
  const bool leftOfFighter = self.position().x < fighterX;
  if (auto* art = companionArt(self)) art->setFlipX(leftOfFighter);  // it goes right
  // With the fighter at 5 and offset 1, a start at 3 ends at 6; the next leg then starts on the
  // right and ends at 4.
  const float to = leftOfFighter ? fighterX + offset : fighterX - offset;
  return ink::Tweens::moveX(self, to, seconds).ease(ink::Ease::Linear).onComplete(std::move(done));
}

void walkTowardX(ink::GameObject& self, ink::anim::SkeletonAnimation* art, float targetX, float step) {
  ink::Vec3 p = self.position();
  const float dx = targetX - p.x;
  // The last step lands exactly on the target instead of overshooting and swinging back.
  p.x += std::fabs(dx) <= step ? dx : std::copysign(step, dx);
  self.setPosition(p);
  if (art) art->setFlipX(dx > 0);
}

}  // namespace game
