#pragma once
#include <functional>
#include <string>

#include "engine/core/GameTime.h"

namespace ink {

// Tells a long wait on game time from a hang: game time that has not moved for an hour of
// logic steps in a row (time scale 0) stands still, however long the wait asked for.
class StandstillGuard {
 public:
  static constexpr long kMaxStillSteps = 60L * 3600L;  // logic steps without game time moving

  explicit StandstillGuard(const GameTime& time) : time_(time), last_(time.time) {}
  // Call after each step: false once game time has stood still for kMaxStillSteps steps.
  bool advancing();
  // "game time does not advance (time scale X)", with ", held under a full-screen advert"
  // before the bracket closes while one holds it.
  std::string message() const;

 private:
  const GameTime& time_;
  double last_;          // game seconds at the last step that moved them
  long stillSteps_ = 0;  // steps since then
};

// Steps until `gameSeconds` of game time have passed, or until `stop` says so (checked after
// each step). Returns false with the guard's message when game time stands still.
bool stepForGameTime(const GameTime& time, double gameSeconds, const std::function<void()>& step,
                     const std::function<bool()>& stop, std::string& error);

}  // namespace ink
