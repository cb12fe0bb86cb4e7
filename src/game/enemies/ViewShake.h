#pragma once
// Shakes the view on heavy blows when the scene carries a ScreenShake; drawing only.
#include "engine/core/World.h"
#include "engine/fx/ScreenShake.h"

namespace game {

inline void shakeView(ink::World& world, float strength) {
  if (auto* s = world.findObjectOfType<ink::ScreenShake>()) s->shake(strength);
}

}  // namespace game
