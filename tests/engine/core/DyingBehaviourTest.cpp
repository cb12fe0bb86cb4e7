#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using namespace ink;

namespace {

int gLateCalls = 0;

// Schedules more work from its leaving calls, as a fade-out or a "respawn later" would.
struct LateScheduler : Behaviour {
  enum class From { Disable, Destroy };
  enum class What { Routine, Invoke };
  From from;
  What what;
  int counter = 0;  // touched by the late work: freed memory if it outlives us
  LateScheduler(From f, What w) : from(f), what(w) {}
  Routine fade() {
    co_await NextFrame();
    ++counter;
    ++gLateCalls;
  }
  void schedule() {
    if (what == What::Routine)
      StartCoroutine(fade());
    else
      Invoke("late", 0.0f, [this] {
        ++counter;
        ++gLateCalls;
      });
  }
  void OnDisable() override {
    if (from == From::Disable) schedule();
  }
  void OnDestroy() override {
    if (from == From::Destroy) schedule();
  }
};

}  // namespace

// Work scheduled while an object is leaving must end with it, or it runs on freed memory.
TEST(DyingBehaviour, WorkScheduledWhileLeavingEndsWithTheObject) {
  using F = LateScheduler::From;
  using W = LateScheduler::What;
  struct Case {
    F from;
    W what;
  };
  for (Case c : {Case{F::Disable, W::Routine}, Case{F::Disable, W::Invoke}, Case{F::Destroy, W::Routine},
                 Case{F::Destroy, W::Invoke}}) {
    SCOPED_TRACE(::testing::Message() << "from " << static_cast<int>(c.from) << " what " << static_cast<int>(c.what));
    gLateCalls = 0;
    World w;
    GameObject& o = w.create("o");
    o.AddComponent<LateScheduler>(c.from, c.what);
    w.step();
    w.destroy(&o);
    w.step();
    EXPECT_EQ(w.scheduler().routineCount() + w.scheduler().invokeCount(), 0u);
    for (int i = 0; i < 3; ++i) w.step();
    EXPECT_EQ(gLateCalls, 0);
  }
}

// Switching a behaviour off ends its routines and calls, also those its OnDisable starts.
TEST(DyingBehaviour, WorkScheduledInOnDisableEndsWhenSwitchedOff) {
  for (auto what : {LateScheduler::What::Routine, LateScheduler::What::Invoke}) {
    gLateCalls = 0;
    World w;
    GameObject& o = w.create("o");
    auto& b = o.AddComponent<LateScheduler>(LateScheduler::From::Disable, what);
    w.step();
    b.setEnabled(false);
    for (int i = 0; i < 3; ++i) w.step();
    EXPECT_EQ(b.counter, 0);
    EXPECT_FALSE(b.IsInvoking());
  }
}

// A scene load is queued when asked for from inside a step: the caller is among the objects
// it would free.
TEST(DyingBehaviour, LoadSceneNowFromInsideAStepWaitsForItsEnd) {
  World w;
  int built = 0;
  struct Loader : Behaviour {
    int updates = 0;
    void Update() override {
      ++updates;
      world().loadSceneNow("Next");
      ++updates;  // still alive here
    }
  };
  w.registerScene("First", [](World& wr) { wr.create("loader").AddComponent<Loader>(); });
  w.registerScene("Next", [&built](World& wr) {
    ++built;
    wr.create("next");
  });
  ASSERT_TRUE(w.loadSceneNow("First"));
  w.step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(w.activeScene(), "Next");
  EXPECT_EQ(w.find("loader"), nullptr);
  EXPECT_NE(w.find("next"), nullptr);
}

// Objects made while a scene is torn down (a death effect from OnDestroy, a toast from
// OnDisable) belong to the old scene and go with it.
TEST(DyingBehaviour, ObjectsCreatedDuringSceneTeardownDoNotLeakIntoTheNextScene) {
  struct Dropper : Behaviour {
    bool onDisable;
    explicit Dropper(bool d) : onDisable(d) {}
    void OnDisable() override {
      if (onDisable) world().create("dropFromDisable");
    }
    void OnDestroy() override {
      if (!onDisable) world().create("dropFromDestroy").AddComponent<Dropper>(true);
    }
  };
  World w;
  w.registerScene("A", [](World& wr) {
    wr.create("x").AddComponent<Dropper>(true);
    wr.create("y").AddComponent<Dropper>(false);
    wr.create("keeper").setSurviveSceneLoad(true);
  });
  w.registerScene("B", [](World& wr) { wr.create("b"); });
  ASSERT_TRUE(w.loadSceneNow("A"));
  w.step();
  ASSERT_TRUE(w.loadScene("B"));
  w.step();
  EXPECT_EQ(w.activeScene(), "B");
  EXPECT_EQ(w.find("dropFromDisable", true), nullptr);
  EXPECT_EQ(w.find("dropFromDestroy", true), nullptr);
  EXPECT_NE(w.find("keeper"), nullptr);
  EXPECT_NE(w.find("b"), nullptr);
  EXPECT_EQ(w.objectCount(), 2u);
}

// Deactivating an object ends the routines and calls of all its behaviours, also of one that
// is switched off itself (a routine started on it by another behaviour).
TEST(DyingBehaviour, DeactivationEndsWorkOfSwitchedOffBehavioursToo) {
  World w;
  GameObject& o = w.create("o");
  auto& b = o.AddComponent<LateScheduler>(LateScheduler::From::Destroy, LateScheduler::What::Routine);
  b.setEnabled(false);
  b.StartCoroutine(b.fade());
  b.Invoke("late", 0.5f, [&b] { ++b.counter; });
  ASSERT_EQ(w.scheduler().routineCount(), 1u);
  o.SetActive(false);
  EXPECT_EQ(w.scheduler().routineCount() + w.scheduler().invokeCount(), 0u);
  for (int i = 0; i < 60; ++i) w.step();
  EXPECT_EQ(b.counter, 0);
}

// A child made under a dying object by its own leaving calls (a shard parented to the crate)
// dies with it instead of staying behind as a parentless orphan.
TEST(DyingBehaviour, ChildAddedWhileLeavingDiesWithItsParent) {
  struct Shatter : Behaviour {
    bool inDisable;
    explicit Shatter(bool d) : inDisable(d) {}
    void OnDisable() override {
      if (inDisable) world().create("shard", &gameObject());
    }
    void OnDestroy() override {
      if (!inDisable) world().create("shard", &gameObject());
    }
  };
  for (bool inDisable : {true, false}) {
    World w;
    GameObject& crate = w.create("crate");
    crate.AddComponent<Shatter>(inDisable);
    w.destroy(&crate);
    w.flushPending();
    EXPECT_EQ(w.find("shard", true), nullptr) << (inDisable ? "OnDisable" : "OnDestroy");
    EXPECT_EQ(w.objectCount(), 0u);
  }
}
