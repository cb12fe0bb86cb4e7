#pragma once
// Shakes the view on heavy blows when the scene carries a ScreenShake and the player has not
// turned shaking off; drawing only.
#include "engine/core/World.h"
#include "engine/fx/ScreenShake.h"
#include "game/prefs/Preferences.h"

namespace game {

inline void shakeView(ink::World& world, float strength) {
  if (Preferences::screenShake != 1) return;
  if (auto* s = world.service<ink::ScreenShake>()) s->shake(strength);
}

}  // namespace game
