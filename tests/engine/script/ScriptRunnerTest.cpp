/*
 * Runs short text scripts against a real engine and checks the exit status, the printed output and
 * the resulting state. RunnerFixture binds two globals and the Fighter class, and registers an
 * Arena scene that a script loads with its scene command. Each call of run makes a new
 * ScriptRunner, but engine, output and click count stay, so a later script continues where the
 * previous one stopped.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Renderer.h"
#include "engine/script/ScriptRunner.h"

using namespace ink;

namespace {

// Both globals are bound by reference and outlive any one engine, so the fixture's constructor
// sets them back to these values.
int gCoins = 100;
std::vector<int> gLevels = {0, -1, -1};

struct Fighter : Behaviour {
  float health = 50.0f;
  int rolls = 0;
  bool started = false;
  void Start() override { started = true; }
  // Adds a random digit each frame, so the sum depends on the seed and on the number of frames
  // run.
  void Update() override { rolls += world().random().range(0, 9); }
  void Hit(int dmg) { health -= static_cast<float>(dmg); }
  const char* typeName() const override { return "Fighter"; }
};

EngineConfig makeConfig(uint64_t seed) {
  EngineConfig c;
  c.seed = seed;
  return c;
}

// The scene builder and the button handlers capture this, so the fixture must not be copied or
// moved once it is built.
struct RunnerFixture {
  Engine engine;
  std::ostringstream out;
  int clicks = 0;
  explicit RunnerFixture(uint64_t seed = 3) : engine(makeConfig(seed)) {
    gCoins = 100;
    gLevels = {0, -1, -1};
    auto& reg = engine.registry;
    reg.global("Bank.coins", valueField(gCoins));
    reg.globalArray("Bank.levels", []() -> std::vector<int>& { return gLevels; });
    reg.cls<Fighter>("Fighter")
        .field("health", &Fighter::health)
        .field("rolls", &Fighter::rolls)
        .field("started", &Fighter::started)
        .op("Hit", [](Fighter& f, const ScriptArgs& a) { f.Hit(a.i(0)); });
    engine.world.registerScene("Arena", [this](World& w) {
      w.create("f1").AddComponent<Fighter>();
      w.create("f2").AddComponent<Fighter>();
      GameObject& ui = w.create("ui");
      ui.AddComponent<ScreenSpace>();
      GameObject& b = w.create("BtnGo", &ui);
      b.setLocalPosition({640, 360});
      b.AddComponent<TouchCollider>(Vec2{100, 100});
      b.AddComponent<Button>().onClick = [this] { ++clicks; };
      GameObject& locked = w.create("BtnLocked", &ui);
      locked.setLocalPosition({200, 200});
      // A disabled collider is what makes this button locked; the button itself has a working
      // handler.
      locked.AddComponent<TouchCollider>(Vec2{100, 100}).setEnabled(false);
      // Adds 100 so that a tap that wrongly gets through stands out from an ordinary click: 101
      // instead of 1.
      locked.AddComponent<Button>().onClick = [this] { clicks += 100; };
    });
  }
  // The step callback is how the runner advances frames. The status of the script is returned, and
  // its text is added to out.
  int run(const std::string& script) {
    ScriptRunner::Context ctx{engine.world, engine.registry, &engine.touch, [this] { engine.step(); }, {}};
    ScriptRunner runner(ctx, out);
    return runner.runText(script);
  }
};

}  // namespace

// Both fighters start at 50 health. Hit 20 goes to the second only and Hit 5 to both, which leaves
// 50 - 5 = 45 and 50 - 20 - 5 = 25.
TEST(ScriptRunner, FieldsOperationsAndExpectations) {
  RunnerFixture f;
  int status = f.run(
      "# a comment line\n"
      "scene Arena\n"
      "expect Fighter.started == true\n"
      "expect count:Fighter == 2\n"
      "set Bank.coins 250\n"
      "set Bank.levels[2] 4\n"
      "get Bank.levels[2]\n"
      "call Fighter[1].Hit 20\n"
      "call Fighter[*].Hit 5\n"
      "expect Fighter[0].health == 45\n"
      "expect Fighter[1].health == 25\n"
      "expect Bank.coins >= 250\n"
      "waitgame 0.5\n"
      "expect Time.time >= 0.5\n");
  EXPECT_EQ(status, ScriptRunner::Ok) << f.out.str();
  EXPECT_EQ(gCoins, 250);
  EXPECT_EQ(gLevels[2], 4);
  EXPECT_NE(f.out.str().find("Bank.levels[2] = 4"), std::string::npos);
}

TEST(ScriptRunner, ExitStatusForFailuresAndErrors) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  // Status 1 means an expectation did not hold, 2 that the script itself could not be carried out.
  // Reported line numbers count from 1.
  const Case cases[] = {
      {"scene Arena\nexpect Fighter.health == 49\nexpect Fighter.health == 50\n", 1, "actual 50"},
      {"scene Arena\nfrobnicate\n", 2, "line 2: error: unknown command"},
      {"scene Nowhere\n", 2, "unknown scene"},
      {"scene Arena\nget Fighter.mana\n", 2, "unknown field 'mana'"},
      {"scene Arena\nget Fighter[5].health\n", 2, "no live Fighter #5"},
      {"scene Arena\ncall Fighter.Hit lots\n", 2, "not an integer"},
      {"scene Arena\nset Bank.levels[9] 1\n", 2, "out of range"},
      {"scene Arena\nset Time.timeScale 0\nwaitgame 1\n", 2, "does not advance"},
      {"scene Arena\nexpect Fighter.health ~ 1\n", 2, "unknown comparison"},
  };
  for (const Case& c : cases) {
    RunnerFixture f;
    EXPECT_EQ(f.run(c.script), c.status) << c.script;
    EXPECT_NE(f.out.str().find(c.message), std::string::npos) << f.out.str();
  }
}

TEST(ScriptRunner, TapsGoThroughTouchAndRefuseLockedObjects) {
  RunnerFixture f;
  // A tap that is refused is reported in the output but does not fail the script, so the status is
  // still 0.
  EXPECT_EQ(f.run("scene Arena\ntap BtnGo\ntap BtnLocked\ntap BtnMissing\ndown BtnGo\n"), 0) << f.out.str();
  EXPECT_EQ(f.clicks, 1);
  std::string out = f.out.str();
  EXPECT_NE(out.find("tap BtnLocked: not tapped"), std::string::npos);
  EXPECT_NE(out.find("tap BtnMissing: not tapped (no such object)"), std::string::npos);
  // Down alone is not a click; the release inside is.
  EXPECT_EQ(f.run("up BtnGo\n"), 0);
  // The press came from the previous script. Touch state lives in the engine, so a new runner can
  // release it and complete the click.
  EXPECT_EQ(f.clicks, 2);
}

TEST(ScriptRunner, SameSeedSameScriptSameResult) {
  auto result = [](uint64_t seed) {
    RunnerFixture f(seed);
    f.run("scene Arena\nwait 2\nget Fighter.rolls\nget Fighter[1].rolls\n");
    return f.out.str();
  };
  EXPECT_EQ(result(11), result(11));
  // Without this check, a random source that ignored the seed would pass the test too.
  EXPECT_NE(result(11), result(12));
}
