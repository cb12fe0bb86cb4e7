#pragma once
// A companion's pacing leg: a linear move of its x to the far side of the
// fighter, facing the way it goes. The dog and the fairy pace this way, each
// with its own distance and duration.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace ink {
class GameObject;
namespace anim {
class SkeletonAnimation;
}
} // namespace ink

namespace game {

// Starts the leg and returns its tween; `done` runs when it completes. `art`
// (may be null) is mirrored when the companion starts left of the fighter,
// since the companions are drawn facing left.
ink::TweenHandle startPaceLeg(ink::GameObject &self,
                              ink::anim::SkeletonAnimation *art, float fighterX,
                              float offset, float seconds,
                              std::function<void()> done);

// Moves `self` along x toward targetX by at most speed × dt and faces the way
// it goes.
void walkTowardX(ink::GameObject &self, ink::anim::SkeletonAnimation *art,
                 float targetX, float step);

} // namespace game
