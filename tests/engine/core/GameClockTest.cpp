#include <gtest/gtest.h>

#include "engine/core/GameClock.h"

using namespace ink;

namespace {
// A clock whose steps move game time only when `scale` says so.
struct Clock {
  GameTime time;
  float scale = 1.0f;
  long steps = 0;
  void step() {
    ++steps;
    time.timeScale = scale;
    time.time += GameTime::kFixedStep * scale;
  }
};
}  // namespace

// A pause shorter than the guard's limit is a wait like any other; only time that stands still
// for the whole limit is a failure.
TEST(GameClock, PausesAreWaitedThroughStandstillIsNot) {
  Clock c;
  std::string error;
  long pausedSteps = StandstillGuard::kMaxStillSteps - 1;
  auto pauseThenRun = [&] {
    c.scale = pausedSteps-- > 0 ? 0.0f : 1.0f;
    c.step();
  };
  EXPECT_TRUE(stepForGameTime(c.time, 1.0, pauseThenRun, {}, error)) << error;
  EXPECT_EQ(c.steps, StandstillGuard::kMaxStillSteps - 1 + 60);

  Clock stopped;
  stopped.scale = 0;
  EXPECT_FALSE(stepForGameTime(
      stopped.time, 1.0, [&] { stopped.step(); }, {}, error));
  EXPECT_EQ(error, "game time does not advance (time scale 0)");
  EXPECT_EQ(stopped.steps, StandstillGuard::kMaxStillSteps);

  Clock held;
  held.scale = 0;  // what a held clock adds, whatever its scale
  held.time.held = true;
  EXPECT_FALSE(stepForGameTime(
      held.time, 1.0, [&] { held.step(); }, {}, error));
  EXPECT_EQ(error, "game time does not advance (time scale 0, held under a full-screen advert)");
}

TEST(GameClock, StopEndsTheWaitEarly) {
  Clock c;
  std::string error;
  EXPECT_TRUE(stepForGameTime(
      c.time, 100.0, [&] { c.step(); }, [&] { return c.steps == 5; }, error));
  EXPECT_EQ(c.steps, 5);
  EXPECT_TRUE(stepForGameTime(
      c.time, 0.0, [&] { c.step(); }, {}, error));
  EXPECT_EQ(c.steps, 5);
}
