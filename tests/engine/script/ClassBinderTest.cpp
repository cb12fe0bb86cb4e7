/*
 * Checks that a class bound with member pointers can be driven by name from text. Each test builds
 * a Fixture, which binds the members of Archer, creates a small world and runs one frame. Dotted
 * names such as "Archer.arrows[2]" then go through the registry's get, set, call and reaches.
 * Results are compared as text, as error messages, or directly on the live component the fixture
 * points to. The static members belong to no instance, so they outlast both the Archer object and
 * the fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/scene/Renderer.h"
#include "engine/script/ScriptRegistry.h"

using namespace ink;

namespace {

// Base class for the inherited case. The type of &Archer::Hurt is a pointer to a member of Unit,
// not of Archer, so the binder has to accept members of a base.
struct Unit : Behaviour {
  int hits = 0;  // Hurt calls
  void Hurt() { ++hits; }
  const char* typeName() const override { return "Unit"; }
};

struct Archer : Unit {
  std::string log;                        // what the operations were given
  std::array<int, 3> arrows{5, 6, 7};     // per quiver
  std::vector<float> ranges{1.5f, 2.5f};  // per bow
  // Reads as one flat list, row after row: "1,2,3,4". One index gives a row, two give a number.
  std::array<std::array<int, 2>, 2> table{{{1, 2}, {3, 4}}};
  ObjectRef banner;            // a panel in the world
  CompRef<ScreenSpace> badge;  // a panel on the screen
  bool armed = false;          // set by Arm after a second
  // Static, so it is bound through an ordinary pointer rather than a member pointer.
  static inline std::array<const char*, 2> kNames{"bow", "crossbow"};
  static inline int volleys = 0;

  // Writes all four arguments into log so that a test can check their conversion at once.
  // std::to_string(0.5f) gives "0.500000", and substr cuts it to "0.5".
  void Shoot(int n, float power, bool fire, const std::string& at) {
    log = std::to_string(n) + " " + std::to_string(power).substr(0, 3) + " " + (fire ? "fire" : "cold") + " " + at;
  }
  int Count() const { return arrows[0]; }
  // Sets armed only after the wait, so a caller that looks right after the call still finds it
  // false.
  Routine Arm() {
    co_await WaitForSeconds(1.0f);
    armed = true;
  }
  static void Volley(int n) { volleys += n; }
  const char* typeName() const override { return "Archer"; }
};

struct Fixture {
  Engine engine;
  Archer* archer = nullptr;
  GameObject* banner = nullptr;
  GameObject* badge = nullptr;
  Fixture() {
    // The counter is shared by all fixtures in the process. Without the reset, a second test that
    // calls Volley with 4 would find 8.
    Archer::volleys = 0;
    engine.registry.cls<Archer>("Archer")
        .op("Hurt", &Archer::Hurt)
        .op("Shoot", &Archer::Shoot)
        .op("Count", &Archer::Count)
        .op("Arm", &Archer::Arm)
        .op("Volley", &Archer::Volley)
        .field("hits", &Archer::hits)
        .field("log", &Archer::log)
        .field("arrows", &Archer::arrows)
        .field("ranges", &Archer::ranges)
        .field("table", &Archer::table)
        .field("banner", &Archer::banner)
        .field("badge", &Archer::badge)
        .field("armed", &Archer::armed)
        .field("kNames", &Archer::kNames)
        .field("volleys", &Archer::volleys);
    World& w = engine.world;
    archer = &w.create("archer").AddComponent<Archer>();
    banner = &w.create("banner");
    archer->banner = banner;
    GameObject& ui = w.create("ui");
    ui.AddComponent<ScreenSpace>();
    badge = &w.create("badge", &ui);
    badge->setLocalPosition({100, 100});
    // The badge gets a ScreenSpace of its own because the CompRef field needs a component to refer
    // to, not just an object.
    archer->badge = &badge->AddComponent<ScreenSpace>();
    engine.step();
  }
  // For reads that must succeed. A failure is recorded with the registry's message, but the test
  // carries on with whatever text v holds.
  std::string get(const std::string& name) {
    std::string v, error;
    EXPECT_TRUE(engine.registry.get(engine.world, name, v, error)) << name << ": " << error;
    return v;
  }
  // The opposite of get: the read must fail, and its message is returned for comparison.
  std::string error(const std::string& name) {
    std::string v, error;
    EXPECT_FALSE(engine.registry.get(engine.world, name, v, error)) << name;
    return error;
  }
  // Leaves the verdict to the caller, since some tests expect the call to fail.
  bool call(const std::string& name, std::vector<std::string> args, std::string& error) {
    return engine.registry.call(engine.world, name, ScriptArgs(std::move(args)), error);
  }
};

}  // namespace

// Member functions bind by pointer: the words become arguments by parameter type, base-class
// and const members work, a returned routine runs on the object, a static one needs no instance.
TEST(ClassBinder, OperationsByMemberPointer) {
  Fixture f;
  std::string error;
  ASSERT_TRUE(f.call("Archer.Shoot", {"3", "0.5", "true", "gate"}, error)) << error;
  EXPECT_EQ(f.archer->log, "3 0.5 fire gate");
  ASSERT_TRUE(f.call("Archer.Hurt", {}, error)) << error;
  ASSERT_TRUE(f.call("Archer.Count", {}, error)) << error;
  EXPECT_EQ(f.archer->hits, 1);

  ASSERT_TRUE(f.call("Archer.Arm", {}, error)) << error;
  EXPECT_FALSE(f.archer->armed);
  // One fixed step more than the routine's second, so that rounding or a late resume by one frame
  // does not fail the test.
  f.engine.runFor(1.0 + GameTime::kFixedStep);
  EXPECT_TRUE(f.archer->armed);

  // The flush carries out the destruction, so no Archer is left for the static call below.
  // f.archer must not be used from here on.
  f.engine.world.destroy(&f.archer->gameObject());
  f.engine.world.flushPending();
  ASSERT_TRUE(f.call("Archer.Volley", {"4"}, error)) << error;
  EXPECT_EQ(Archer::volleys, 4);
  EXPECT_EQ(f.get("Archer.volleys"), "4");
}

// Each row spoils one argument of Shoot. Messages count arguments from 1, and the last row gives
// three words for four parameters.
TEST(ClassBinder, BadArgumentsAreScriptErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"x", "0.5", "true", "gate"}, "argument 1 is not an integer: x"},
      {{"3", "far", "true", "gate"}, "argument 2 is not a number: far"},
      {{"3", "0.5", "maybe", "gate"}, "argument 3 is not true/false: maybe"},
      {{"3", "0.5", "true"}, "missing argument 4"},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::string error;
    EXPECT_FALSE(f.call("Archer.Shoot", c.args, error));
    EXPECT_EQ(error, c.message);
    // Shoot always writes to log, so an empty log proves that the operation was not entered.
    EXPECT_EQ(f.archer->log, "");
  }
}

// A list reads whole by its name and entry by entry by index; entries are written one at a time.
TEST(ClassBinder, ListFieldsReadWholeAndByEntry) {
  Fixture f;
  EXPECT_EQ(f.get("Archer.arrows"), "5,6,7");
  EXPECT_EQ(f.get("Archer.arrows[2]"), "7");
  EXPECT_EQ(f.get("Archer.ranges"), "1.5,2.5");
  EXPECT_EQ(f.get("Archer.table"), "1,2,3,4");
  EXPECT_EQ(f.get("Archer.table[1]"), "3,4");
  EXPECT_EQ(f.get("Archer.table[1][0]"), "3");
  EXPECT_EQ(f.get("Archer.kNames"), "bow,crossbow");
  EXPECT_EQ(f.get("Archer.kNames[1]"), "crossbow");

  std::string error;
  // Only the addressed entry changes: 5,6,7 becomes 5,9,7, and the first row of the table goes
  // from 1,2 to 1,8.
  ASSERT_TRUE(f.engine.registry.set(f.engine.world, "Archer.arrows[1]", "9", error)) << error;
  ASSERT_TRUE(f.engine.registry.set(f.engine.world, "Archer.table[0][1]", "8", error)) << error;
  EXPECT_EQ(f.get("Archer.arrows"), "5,9,7");
  EXPECT_EQ(f.get("Archer.table[0]"), "1,8");

  // Three ways an index can fail: past the end of a list (0 to 2 are valid here), one level deeper
  // than the table goes, and on a name that is not bound at all.
  EXPECT_EQ(f.error("Archer.arrows[3]"), "Archer.arrows[3]: index 3 out of range (size 3)");
  EXPECT_EQ(f.error("Archer.table[0][0][0]"), "Archer.table[0][0][0]: not a list");
  EXPECT_EQ(f.error("Archer.quivers[0]"), "unknown field 'quivers[0]' of Archer");
  // The first write fails on its value, the second on its target: a list cannot be assigned as a
  // whole, even with the right number of entries.
  EXPECT_FALSE(f.engine.registry.set(f.engine.world, "Archer.arrows[0]", "many", error));
  EXPECT_FALSE(f.engine.registry.set(f.engine.world, "Archer.arrows", "1,2,3", error));
  EXPECT_EQ(error, "Archer.arrows is read-only");
}

// An object field reads its own switch; ".shown" whether the player sees it: active in the
// hierarchy and inside the view (the camera's for the world, the screen for screen space).
TEST(ClassBinder, ObjectFieldsAnswerShown) {
  struct Case {
    const char* what;
    Vec3 bannerAt;  // world units
    Vec3 badgeAt;   // design pixels
    bool parentsActive;
    const char* banner;
    const char* bannerShown;
    const char* badgeShown;
  };
  // The second row moves both panels out of sight without switching them off. The third leaves the
  // positions alone and switches off a parent.
  const Case cases[] = {
      {"in view", {0, 0, 0}, {100, 100, 0}, true, "active", "true", "true"},
      {"parked above the view", {0, 10, 0}, {100, 900, 0}, true, "active", "false", "false"},
      {"parent switched off", {0, 0, 0}, {100, 100, 0}, false, "active", "true", "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.banner->setPosition(c.bannerAt);
    f.badge->setLocalPosition(c.badgeAt);
    // Only the badge has the ui object as its parent. The banner stands at the top of the world,
    // so it is still shown in the third row.
    f.badge->parent()->SetActive(c.parentsActive);
    EXPECT_EQ(f.get("Archer.banner"), c.banner);
    EXPECT_EQ(f.get("Archer.banner.shown"), c.bannerShown);
    EXPECT_EQ(f.get("Archer.badge.shown"), c.badgeShown);
  }
  // A reference to a destroyed object still reads without an error: "none" for the field and
  // "false" for shown.
  Fixture gone;
  gone.engine.world.destroy(gone.banner);
  gone.engine.world.flushPending();
  EXPECT_EQ(gone.get("Archer.banner"), "none");
  EXPECT_EQ(gone.get("Archer.banner.shown"), "false");
}

TEST(ClassBinder, ReachesNamesEveryKindOfMember) {
  // Asks about names alone, without reading or calling anything. An indexed name is not reached
  // even though get accepts it, nor is a class name without a member.
  Fixture f;
  for (const char* name : {"Archer.hits", "Archer.arrows", "Archer.Shoot", "Archer.Volley", "Archer.kNames",
                           "Archer.volleys", "Archer.banner.shown"})
    EXPECT_TRUE(f.engine.registry.reaches(name)) << name;
  for (const char* name : {"Archer.arrows[0]", "Archer.Reload", "Knight.hits", "Archer"})
    EXPECT_FALSE(f.engine.registry.reaches(name)) << name;
}
