#pragma once
// A companion's pacing leg: a linear move of its x to the far side of the fighter, facing the way it
// goes. The dog and the fairy pace this way, each with its own distance and duration.
#include <functional>
#include <optional>

#include "engine/core/ObjectRef.h"
#include "engine/tween/TweenHandle.h"

namespace ink {
class GameObject;
namespace anim {
class SkeletonAnimation;
}
}  // namespace ink

namespace game {

// The companion's drawing, on a child of its object (null when it has none).
ink::anim::SkeletonAnimation* companionArt(const ink::GameObject& self);

// Starts the leg and returns its tween, none without a fighter; `done` runs when it completes. The
// art is mirrored when the companion starts left of the fighter, since the companions are drawn
// facing left.
std::optional<ink::TweenHandle> startPaceLeg(ink::GameObject& self, const ink::ObjectRef& fighter, float offset,
                                             float seconds, std::function<void()> done);

// Moves `self` along x toward targetX by at most `step` and faces the way it goes.
void walkTowardX(ink::GameObject& self, ink::anim::SkeletonAnimation* art, float targetX, float step);

}  // namespace game
