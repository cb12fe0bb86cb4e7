// One life of a pooled object never leaks into the next: whatever was started
// on it, held by others or changed by its effects ends with the return to the
// pool.
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/fx/SpriteEffect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using namespace ink;

namespace {

// Counts its Starts and can return its object from inside a step.
struct Probe : Behaviour {
  int starts = 0;
  std::function<void()> inUpdate;  // run once in the next Update
  CompRef<SpriteRenderer> shine;   // wired by the template
  void Start() override { ++starts; }
  // Every life sways; the first life's tween is bound while the object is still
  // being built.
  void OnEnable() override { Tweens::localRotate(gameObject(), 30.0f, 5.0f); }
  void Update() override {
    if (auto fn = std::move(inUpdate)) fn();
    inUpdate = nullptr;
  }
  const char* typeName() const override { return "Probe"; }
};

// How the first life ends.
enum class End { DespawnBetweenSteps, DespawnInAStep, DespawnAll, Release };
const End kEnds[] = {End::DespawnBetweenSteps, End::DespawnInAStep, End::DespawnAll, End::Release};
const char* nameOf(End e) {
  switch (e) {
    case End::DespawnBetweenSteps:
      return "despawn between steps";
    case End::DespawnInAStep:
      return "despawn inside a step";
    case End::DespawnAll:
      return "despawnAll";
    case End::Release:
      return "release";
  }
  return "?";
}

struct PoolFixture {
  Engine e;
  PoolFixture() {
    e.templates.add("Coin", [](GameObject& root) {
      auto& probe = root.AddComponent<Probe>();
      root.AddComponent<SpriteRenderer>();
      auto& rb = root.AddComponent<Rigidbody2D>();
      rb.setGravityScale(0);
      root.AddComponent<BoxCollider2D>();
      probe.shine = &root.world().create("Shine", &root).AddComponent<SpriteRenderer>();
    });
  }
  void end(GameObject* obj, End how) {
    switch (how) {
      case End::DespawnBetweenSteps:
        e.pool.despawn(obj);
        break;
      case End::DespawnInAStep: {
        obj->GetComponent<Probe>()->inUpdate = [this, obj] { e.pool.despawn(obj); };
        e.step();
        break;
      }
      case End::DespawnAll:
        e.pool.despawnAll();
        break;
      case End::Release:
        e.pool.release(obj);
        break;
    }
    ASSERT_FALSE(obj->activeSelf());
  }
};

}  // namespace

TEST(PoolLifecycle, NothingStartedInOneLifeReachesTheNext) {
  for (End how : kEnds) {
    SCOPED_TRACE(nameOf(how));
    PoolFixture f;
    GameObject* coin = f.e.pool.spawn("Coin", {0, 0});
    ASSERT_NE(coin, nullptr);
    int completed = 0;
    Tweens::moveX(*coin, 5.0f, 1.0f).onComplete([&] { ++completed; });
    Tweens::scale(*coin->findChild("Shine"), 3.0f, 1.0f);
    f.e.world.destroy(coin, 1.0f);
    coin->GetComponent<Rigidbody2D>()->setVelocity({4, 3});
    coin->GetComponent<Rigidbody2D>()->setAngularVelocity(90);
    f.e.runFor(0.3);
    f.end(coin, how);
    const float shineAtEnd = coin->findChild("Shine")->localScale().x;  // left where it was, not grown on

    GameObject* again = f.e.pool.spawn("Coin", {-2, 1});
    ASSERT_EQ(again, coin);  // the same instance, reused
    f.e.runFor(1.5);
    ASSERT_NE(f.e.world.get(again->id()), nullptr) << "the first life's delayed destroy hit the second";
    EXPECT_NEAR(again->position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(again->position().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(again->findChild("Shine")->localScale().x, shineAtEnd);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(f.e.tweens.countTweensOf(again->builtId()),
              1);  // this life's sway only
    auto* rb = again->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0.0f);
    EXPECT_FLOAT_EQ(rb->angularVelocity(), 0.0f);
  }
}

// Whoever held the object in its first life sees it gone, as if destroyed; the
// pool hands out a fresh handle. Links the template built between its own parts
// keep working.
TEST(PoolLifecycle, ReferencesFromAnEndedLifeReadAsGone) {
  for (End how : kEnds) {
    SCOPED_TRACE(nameOf(how));
    PoolFixture f;
    GameObject* coin = f.e.pool.spawn("Coin");
    ObjectRef held(coin), shine(coin->findChild("Shine"));
    CompRef<Probe> probe(coin->GetComponent<Probe>());
    const ObjectId first = coin->id();
    f.e.step();
    f.end(coin, how);
    EXPECT_FALSE(held.alive());
    EXPECT_FALSE(shine.alive());
    EXPECT_EQ(probe.get(), nullptr);
    EXPECT_EQ(f.e.world.get(first), nullptr);

    GameObject* again = f.e.pool.spawn("Coin");
    ASSERT_EQ(again, coin);
    EXPECT_NE(again->id(), first);
    EXPECT_FALSE(held.alive());
    EXPECT_TRUE(ObjectRef(again).alive());
    EXPECT_EQ(again->findChild("Shine")->parent(), again);
    // The template's own wiring, made before any life began, still holds.
    EXPECT_EQ(again->GetComponent<Probe>()->shine.get(), again->findChild("Shine")->GetComponent<SpriteRenderer>());
  }
}

TEST(PoolLifecycle, APooledEffectComesBackAtFullColour) {
  Engine e;
  e.templates.add("Spark", [](GameObject& root) {
    root.AddComponent<SpriteRenderer>().color = Color{1, 0.5f, 0.2f, 1};
    auto& fx = root.AddComponent<SpriteEffect>();
    fx.lifetime = 1.0f;
    fx.fadeStart = 0.0f;
  });
  for (int life = 0; life < 3; ++life) {
    SCOPED_TRACE(life);
    GameObject* spark = e.pool.spawn("Spark");
    ASSERT_NE(spark, nullptr);
    auto* sprite = spark->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);
    e.runFor(0.6);
    EXPECT_LT(sprite->color.a, 0.6f);  // mid-fade
    e.pool.despawn(spark);
  }
  // At its end a pooled effect goes back to the pool instead of being
  // destroyed.
  GameObject* spark = e.pool.spawn("Spark");
  e.runFor(1.2);
  EXPECT_NE(e.world.get(spark->id()), nullptr);
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_EQ(e.pool.idleCount("Spark"), 1u);
}

// Spawned ahead of time and put straight back: no Start, until the object is
// really used.
TEST(PoolLifecycle, APreloadSpawnNeverStarts) {
  for (bool inStep : {false, true}) {
    SCOPED_TRACE(inStep ? "inside a step" : "between steps");
    PoolFixture f;
    GameObject& spawner = f.e.world.create("Spawner");
    auto& host = spawner.AddComponent<Probe>();
    GameObject* coin = nullptr;
    auto preload = [&] {
      coin = f.e.pool.spawn("Coin", {100, 0});
      f.e.pool.despawn(coin);
    };
    f.e.step();
    if (inStep) {
      host.inUpdate = preload;
      f.e.step();
    } else {
      preload();
    }
    f.e.runFor(0.5);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetComponent<Probe>()->starts, 0);
    GameObject* used = f.e.pool.spawn("Coin");
    ASSERT_EQ(used, coin);
    f.e.step();
    EXPECT_EQ(used->GetComponent<Probe>()->starts, 1);
  }
}

// release: a pooled object goes back to the pool, anything else is destroyed.
TEST(PoolLifecycle, ReleaseReturnsPooledObjectsAndDestroysOthers) {
  PoolFixture f;
  GameObject* pooled = f.e.pool.spawn("Coin");
  GameObject* built = f.e.templates.instantiate("Coin");
  GameObject& plain = f.e.world.create("plain");
  const ObjectId builtId = built->id(), plainId = plain.id();
  f.e.pool.release(pooled);
  f.e.pool.release(built);
  f.e.pool.release(&plain);
  f.e.pool.release(nullptr);
  f.e.world.flushPending();
  EXPECT_EQ(f.e.pool.idleCount("Coin"), 1u);
  EXPECT_FALSE(pooled->activeSelf());
  EXPECT_EQ(f.e.world.get(builtId), nullptr);
  EXPECT_EQ(f.e.world.get(plainId), nullptr);
  // Released twice in one step: returned once.
  GameObject* again = f.e.pool.spawn("Coin");
  again->GetComponent<Probe>()->inUpdate = [&] {
    f.e.pool.release(again);
    f.e.pool.release(again);
  };
  f.e.step();
  EXPECT_EQ(f.e.pool.idleCount("Coin"), 1u);
  EXPECT_EQ(f.e.pool.spawn("Coin"), again);
  EXPECT_EQ(f.e.pool.idleCount("Coin"), 0u);
}
