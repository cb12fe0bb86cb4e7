#include "engine/core/GameClock.h"

#include <cstdio>

namespace ink {

bool StandstillGuard::advancing() {
  if (time_.time > last_) {
    last_ = time_.time;
    stillSteps_ = 0;
    return true;
  }
  return ++stillSteps_ < kMaxStillSteps;
}

std::string StandstillGuard::message() const {
  char scale[32];
  std::snprintf(scale, sizeof scale, "%g", static_cast<double>(time_.timeScale));
  std::string why = std::string("game time does not advance (time scale ") + scale;
  // A full-screen advert holds game time whatever the scale: only closing it (or real time) helps.
  if (time_.held) why += ", held under a full-screen advert";
  return why + ")";
}

bool stepForGameTime(const GameTime& time, double gameSeconds, const std::function<void()>& step,
                     const std::function<bool()>& stop, std::string& error) {
  // The last step may land a rounding error short of the target.
  const double target = time.time + gameSeconds - 1e-9;
  StandstillGuard guard(time);
  while (time.time < target) {
    step();
    if (stop && stop()) return true;
    if (!guard.advancing()) {
      error = guard.message();
      return false;
    }
  }
  return true;
}

}  // namespace ink
