// The training room's script bindings (its scene is registered with the others).
#include "engine/app/Engine.h"
#include "engine/script/ScriptRegistry.h"
#include "game/Modules.h"
#include "game/training/TrainingController.h"
#include "game/training/TrainingReadouts.h"

namespace game {

// The strings given here are what scripts look up, so changing one breaks the scripts that use it
// even when the C++ still compiles.
void installTraining(ink::Engine& engine) {
  using T = TrainingController;
  // The wrappers for SelectWeapon and SelectEnemy drop the returned bool, so the script call
  // itself does not report a refused choice.
  engine.registry.cls<T>("TrainingController")
      .field("weapon", &T::weapon)
      .field("enemyType", &T::enemyType)
      .field("count", &T::count)
      .field("behaviour", &T::behaviour)
      .field("immune", &T::immune)
      .field("place", &T::place)
      .field("fighting", &T::fighting)
      .op("SelectWeapon", [](T& t, const ink::ScriptArgs& a) { t.SelectWeapon(a.i(0)); })
      .op("SelectEnemy", [](T& t, const ink::ScriptArgs& a) { t.SelectEnemy(a.i(0)); })
      .op("OnclickStart", [](T& t, const ink::ScriptArgs&) { t.OnclickStart(); })
      .op("OnclickSetup", [](T& t, const ink::ScriptArgs&) { t.OnclickSetup(); })
      .op("OnclickLeave", [](T& t, const ink::ScriptArgs&) { t.OnclickLeave(); });
  using R = TrainingReadouts;
  // These readings go through getters, not member pointers, because they are private or worked out
  // on demand. They reflect the last LateUpdate, so a script that has just caused a hit sees it
  // after that has run.
  engine.registry.cls<R>("TrainingReadouts")
      .field("lastBlow", [](R& r) { return ink::formatValue(r.lastBlow()); })
      .field("damagePerSecond", [](R& r) { return ink::formatValue(r.damagePerSecond()); })
      .field("chainBarOpen", [](R& r) { return ink::formatValue(r.chainBarOpen()); });
}

}  // namespace game
