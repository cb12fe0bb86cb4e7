/*
 * Forwards delayed calls and routines to the world's scheduler, passing this component as the
 * owner so that they can be queried and cancelled per component.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace ink {

// The scheduler takes an absolute due time, hence the current game time is added; the 0.0 interval
// means a single call.
void Behaviour::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  world().scheduler().invoke(this, name, world().time().time + seconds, 0.0, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float seconds, float repeatSeconds, std::function<void()> fn) {
  // An interval of zero or less becomes one fixed step, because zero would mean a single call.
  world().scheduler().invoke(this, name, world().time().time + seconds,
                             repeatSeconds > 0 ? repeatSeconds : GameTime::kFixedStep, std::move(fn));
}

// A null name addresses all of this component's calls.
void Behaviour::CancelInvoke(const std::string& name) { world().scheduler().cancelInvoke(this, &name); }
void Behaviour::CancelInvoke() { world().scheduler().cancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return world().scheduler().isInvoking(this, &name); }
bool Behaviour::IsInvoking() const { return world().scheduler().isInvoking(this, nullptr); }

// Returns 0 when the routine was not started.
RoutineId Behaviour::StartCoroutine(Routine routine) {
  // Routines only run on active objects, as they end on deactivation.
  if (gameObject().destroyed() || !gameObject().activeInHierarchy()) return 0;
  return world().scheduler().start(this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineId id) { world().scheduler().stop(id); }
void Behaviour::StopAllCoroutines() { world().scheduler().stopAll(this); }
bool Behaviour::IsRoutineRunning(RoutineId id) const { return world().scheduler().isRunning(id); }

}  // namespace ink
