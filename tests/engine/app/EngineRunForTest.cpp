#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"

using namespace ink;

namespace {
struct Alarm : Behaviour {
  double firedAt = -1;  // game seconds; -1 = not yet
  void Start() override {
    Invoke("ring", 1.5f, [this] { firedAt = world().time().time; });
  }
  const char* typeName() const override { return "Alarm"; }
};
}  // namespace

// runFor advances game time, not steps: at half speed it takes twice the steps,
// and what is due within the span has happened when it returns.
TEST(EngineRunFor, AdvancesGameTimeAtAnyTimeScale) {
  struct Case {
    float timeScale;
    uint64_t steps;  // logic steps 2 game seconds take
  };
  for (Case c : {Case{1.0f, 120}, Case{0.5f, 240}, Case{2.0f, 60}}) {
    SCOPED_TRACE(c.timeScale);
    Engine e;
    e.world.time().timeScale = c.timeScale;
    auto& alarm = e.world.create("clock").AddComponent<Alarm>();
    e.runFor(1.0);
    EXPECT_LT(alarm.firedAt, 0);
    e.runFor(1.0);
    EXPECT_NEAR(e.world.time().time, 2.0, 1e-6);
    EXPECT_EQ(e.world.time().frameCount, c.steps);
    EXPECT_GE(alarm.firedAt, 1.5 - 1e-6);
    EXPECT_LT(alarm.firedAt, 1.5 + GameTime::kFixedStep * c.timeScale + 1e-6);
  }
}

TEST(EngineRunFor, StoppedGameTimeIsAnErrorNotAHang) {
  Engine e;
  e.world.time().timeScale = 0;
  EXPECT_THROW(e.runFor(0.5), std::runtime_error);
  e.world.time().timeScale = 1;
  const uint64_t before = e.world.time().frameCount;
  e.runFor(0);  // nothing to wait for
  EXPECT_EQ(e.world.time().frameCount, before);
}
