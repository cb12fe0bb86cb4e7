#pragma once
// The persistent singletons' claim: the first copy takes its static reference and lives across
// scene loads; a copy met in a later scene destroys its own object.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

// True when `self` now holds `slot`; false when another copy holds it (self's object is then
// destroyed, and the caller does nothing more).
template <class T>
bool ClaimSingleton(T*& slot, T& self) {
  if (slot && slot != &self) {
    self.world().destroy(&self.gameObject());
    return false;
  }
  slot = &self;
  self.gameObject().setSurviveSceneLoad(true);
  return true;
}

}  // namespace game
