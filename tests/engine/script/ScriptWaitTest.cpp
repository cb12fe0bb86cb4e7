#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/script/ScriptRunner.h"

using namespace ink;

namespace {

constexpr double kStep = GameTime::kFixedStep;

// A Spark lights a second after it is made.
struct Spark : Behaviour {
  bool lit = false;
  void Start() override {
    Invoke("light", 1.0f, [this] { lit = true; });
  }
  const char* typeName() const override { return "Spark"; }
};

// Lights after 1.5 game seconds and then drops a Spark.
struct Fuse : Behaviour {
  bool lit = false;
  void Start() override {
    Invoke("light", 1.5f, [this] {
      lit = true;
      world().create("spark").AddComponent<Spark>();
    });
  }
  const char* typeName() const override { return "Fuse"; }
};

struct WaitFixture {
  Engine engine;
  std::ostringstream out;
  WaitFixture() {
    engine.registry.cls<Fuse>("Fuse").field("lit", &Fuse::lit);
    engine.registry.cls<Spark>("Spark").field("lit", &Spark::lit);
    engine.world.registerScene("Yard", [](World& w) { w.create("fuse").AddComponent<Fuse>(); });
  }
  int run(const std::string& script) {
    ScriptRunner::Context ctx{engine.world, engine.registry, &engine.touch, [this] { engine.step(); }, {}};
    ScriptRunner runner(ctx, out);
    return runner.runText(script);
  }
  double time() const { return engine.world.time().time; }
};

}  // namespace

// waituntil stops on the first frame the comparison holds, at any time scale, and waits for
// instances that do not exist yet.
TEST(ScriptWait, WaitUntilStopsOnTheFrameTheComparisonHolds) {
  struct Case {
    const char* wait;
    double litAt;  // game seconds the awaited change happens
  };
  const Case cases[] = {
      {"waituntil Fuse.lit == true\n", 1.5},
      {"set Time.timeScale 0.5\nwaituntil Fuse.lit == true\n", 1.5},
      {"waituntil count:Spark >= 1\n", 1.5},
      {"waituntil Spark.lit == true 5\n", 2.5 + kStep},  // made at 1.5 s, started a frame later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    WaitFixture f;
    EXPECT_EQ(f.run(std::string("scene Yard\n") + c.wait), ScriptRunner::Ok) << f.out.str();
    EXPECT_GE(f.time(), c.litAt - 1e-6);
    EXPECT_LT(f.time(), c.litAt + kStep + 1e-6);
  }
}

TEST(ScriptWait, WaitUntilThatHoldsAlreadyTakesNoFrame) {
  WaitFixture f;
  ASSERT_EQ(f.run("scene Yard\n"), ScriptRunner::Ok);
  const uint64_t frames = f.engine.world.time().frameCount;
  EXPECT_EQ(f.run("waituntil Fuse.lit == false\nwaituntil count:Fuse == 1 0\n"), ScriptRunner::Ok) << f.out.str();
  EXPECT_EQ(f.engine.world.time().frameCount, frames);
}

TEST(ScriptWait, WaitUntilErrors) {
  struct Case {
    const char* script;
    const char* message;
    double timeAfter;  // game seconds when the error is given; -1 = not checked
  };
  const Case cases[] = {
      {"waituntil Fuse.lit == true 1\n",
       "line 2: error: waituntil Fuse.lit == true: not reached in 1 s of game time (actual false)", 1.0},
      {"waituntil Spark.lit == true 1\n", "not reached in 1 s of game time (no live Spark #0", 1.0},
      {"waituntil Fuse.lit == false\nwaituntil Fuse.lit == true 0\n", "not reached in 0 s", 0.0},
      {"waituntil Fuse.fizz == true\n", "unknown field 'fizz' of Fuse", 0.0},
      {"waituntil count:Rocket > 0\n", "unknown class 'Rocket'", 0.0},
      {"waituntil Fuse.lit < 3x\n", "needs numbers", 0.0},
      {"waituntil Fuse.lit == true soon\n", "bad duration 'soon'", 0.0},
      {"waituntil Fuse.lit ==\n", "waituntil needs 3 arguments", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    WaitFixture f;
    EXPECT_EQ(f.run(std::string("scene Yard\n") + c.script), ScriptRunner::Error);
    EXPECT_NE(f.out.str().find(c.message), std::string::npos) << f.out.str();
    // Everything after the scene's first frame is the wait's.
    EXPECT_NEAR(f.time() - kStep, c.timeAfter, kStep + 1e-6);
  }
}

// The default limit is 10 s of game time, and a wait in a world whose time stands still is an
// error rather than a hang.
TEST(ScriptWait, WaitUntilLimitIsGameTime) {
  WaitFixture f;
  EXPECT_EQ(f.run("scene Yard\nwaituntil Fuse.lit == 7\n"), ScriptRunner::Error);
  EXPECT_NE(f.out.str().find("not reached in 10 s"), std::string::npos) << f.out.str();
  EXPECT_NEAR(f.time(), 10.0 + kStep, kStep + 1e-6);

  WaitFixture still;
  EXPECT_EQ(still.run("scene Yard\nset Time.timeScale 0\nwaituntil Fuse.lit == true\n"), ScriptRunner::Error);
  EXPECT_NE(still.out.str().find("game time does not advance (time scale 0)"), std::string::npos) << still.out.str();
}

// waitgame takes any duration: past an hour of steps too (the guard looks at game time
// standing still, not at the number of steps).
TEST(ScriptWait, WaitGameTakesLongDurations) {
  WaitFixture f;
  EXPECT_EQ(f.run("scene Yard\nwaitgame 3700\nexpect Time.time >= 3700\nexpect count:Spark == 1\n"), ScriptRunner::Ok)
      << f.out.str();
  EXPECT_NEAR(f.time(), 3700.0 + kStep, kStep + 1e-6);
}
