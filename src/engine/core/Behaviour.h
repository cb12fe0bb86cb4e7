#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ink {

using RoutineId = uint64_t;

// A component with game logic: delayed calls by operation name and timed routines. Both
// run on game time and end when the object is deactivated or destroyed.
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }

  // Calls fn after `seconds` of game time. Two pending calls of the same name both run.
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  // Calls fn every `repeatSeconds` after a first delay, until cancelled.
  void InvokeRepeating(const std::string& name, float seconds, float repeatSeconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Starts the routine at once: it runs until its first wait.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRoutineRunning(RoutineId id) const;
};

}  // namespace ink
