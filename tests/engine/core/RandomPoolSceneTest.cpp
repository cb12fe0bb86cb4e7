/*
 * These tests pin down the core services one at a time: random ranges and seeds, an event changed
 * while it is being raised, pool reuse, and scene switching. The pool and scene tests build a bare
 * World and move it on with step(), because part of what they check is which effects wait for the
 * step to finish.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

using namespace ink;

TEST(Random, IntegerRangeIncludesBothBounds) {
  Random r(42);
  std::set<int> seen;
  // With 20000 draws over 100 values, a missing value means a bound is excluded, not bad luck; the
  // fixed seed also makes the result repeatable.
  for (int i = 0; i < 20000; ++i) {
    int v = r.range(0, 99);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 99);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(r.range(7, 7), 7);
  // The extremes start swapped so that draws in the range pull them apart. Of 200000 draws about
  // 20 should fall within 1e-4 of each end.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    float f = r.range(0.0f, 1.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1.0f - 1e-4f);
  EXPECT_LE(hi, 1.0f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Event, SubscribeUnsubscribeDuringRaise) {
  Event<int> e;
  int sum = 0;
  // Declared before the first subscriber so that its lambda can capture it, and filled in before
  // the raise. If the removed subscriber still ran, sum would be 101.
  SubscriptionId second = 0;
  e.subscribe([&](int v) {
    sum += v;
    e.unsubscribe(second);  // removed mid-raise: must not be called
  });
  second = e.subscribe([&](int v) { sum += 100 * v; });
  e.raise(1);
  EXPECT_EQ(sum, 1);
  EXPECT_EQ(e.subscriberCount(), 1u);
}

namespace {
struct Counter : Behaviour {
  int enables = 0, starts = 0;
  void OnEnable() override { ++enables; }
  void Start() override { ++starts; }
};
}  // namespace

TEST(Pool, ReusesDespawnedInstanceAndQueuesReturnsDuringStep) {
  World w;
  Templates t(w);
  ObjectPool pool(w, t);
  t.add("Coin", [](GameObject& root) { root.AddComponent<Counter>(); });
  GameObject* a = pool.spawn("Coin", {1, 2});
  ASSERT_NE(a, nullptr);
  ObjectId first = a->id();
  w.step();
  pool.despawn(a);
  EXPECT_FALSE(a->activeSelf());
  GameObject* b = pool.spawn("Coin", {3, 4});
  EXPECT_EQ(b, a);  // the same instance, reused, not rebuilt; its handle is a new one
  EXPECT_NE(b->id(), first);
  EXPECT_FLOAT_EQ(b->position().x, 3.0f);
  auto* c = b->GetComponent<Counter>();
  EXPECT_EQ(c->enables, 2);
  w.step();
  // Start belongs to the component, not to the life: both lives were stepped, yet it ran once,
  // while OnEnable ran for each spawn.
  EXPECT_EQ(c->starts, 1);

  // A return during a step takes effect at its end.
  struct Returner : Behaviour {
    ObjectPool* pool;
    GameObject* target;
    bool activeAfter = false;
    void Update() override {
      pool->despawn(target);
      // Read straight after the despawn, still inside Update, to show that the object stays active
      // until the step ends.
      activeAfter = target->activeSelf();
    }
  };
  auto& r = w.create("r").AddComponent<Returner>();
  r.pool = &pool;
  r.target = b;
  w.step();
  EXPECT_TRUE(r.activeAfter);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(pool.idleCount("Coin"), 1u);
  EXPECT_EQ(pool.spawn("Nope"), nullptr);
}

TEST(Scenes, LoadDestroysAllButSurvivorsAndRejectsUnknown) {
  World w;
  std::string lastLog;
  auto old = setLogSink([&](std::string_view l) { lastLog = l; });
  int builtB = 0;
  w.registerScene("A", [](World& world) {
    world.create("a-thing");
    GameObject& keep = world.create("keeper");
    keep.setSurviveSceneLoad(true);
  });
  w.registerScene("B", [&](World& world) {
    ++builtB;
    world.create("b-thing");
  });
  ASSERT_TRUE(w.loadSceneNow("A"));
  EXPECT_EQ(w.activeScene(), "A");
  struct Loader : Behaviour {
    void Update() override { world().loadScene("B"); }
  };
  w.create("loader").AddComponent<Loader>();
  w.step();
  EXPECT_EQ(w.activeScene(), "B");
  EXPECT_EQ(builtB, 1);
  EXPECT_EQ(w.find("a-thing"), nullptr);
  EXPECT_NE(w.find("keeper"), nullptr);
  EXPECT_NE(w.find("b-thing"), nullptr);
  EXPECT_FALSE(w.loadScene("Nowhere"));
  w.flushPending();
  EXPECT_NE(lastLog.find("Nowhere"), std::string::npos);
  EXPECT_EQ(w.activeScene(), "B");
  // The sink writes to the local lastLog, so the previous one must be back before this test
  // returns.
  setLogSink(old);
}
