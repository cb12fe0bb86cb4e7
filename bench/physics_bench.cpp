// Physics step cost with the game's order of magnitude of bodies: boxes falling onto a
// ground and piling up, a share of them trigger pickups, contacts delivered every step.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace ink;

namespace {

struct ContactCounter : Behaviour {
  long* count;
  explicit ContactCounter(long* c) : count(c) {}
  void OnTriggerEnter2D(GameObject&) override { ++*count; }
  void OnCollisionEnter2D(GameObject&) override { ++*count; }
};

struct PhysicsScene {
  World world;
  PhysicsWorld physics{world};
  long contacts = 0;

  explicit PhysicsScene(int bodies) {
    GameObject& ground = world.create("ground");
    ground.AddComponent<BoxCollider2D>(Vec2{60, 1});
    ground.AddComponent<ContactCounter>(&contacts);
    for (int i = 0; i < bodies; ++i) {
      GameObject& o = world.create("box");
      o.setPosition(Vec3{-20.0f + (i % 20) * 2.0f, 2.0f + (i / 20) * 1.5f, 0});
      o.AddComponent<Rigidbody2D>();
      bool trigger = i % 5 == 0;  // every fifth is a pickup-like trigger
      if (i % 2 == 0)
        o.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.8f}, Vec2{}, trigger);
      else
        o.AddComponent<CircleCollider2D>(0.4f, Vec2{}, trigger);
      o.AddComponent<ContactCounter>(&contacts);
    }
  }
};

// Steady state: the pile has settled and the triggers lie on the ground.
void BM_PhysicsStepSettled(benchmark::State& state) {
  PhysicsScene s(static_cast<int>(state.range(0)));
  for (int i = 0; i < 240; ++i) s.world.step();
  for (auto _ : state) s.world.step();
  state.counters["bodies"] = static_cast<double>(s.physics.bodyCount());
}
BENCHMARK(BM_PhysicsStepSettled)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The first second: everything falls, lands and reports.
void BM_PhysicsFallAndLand(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<PhysicsScene>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    for (int i = 0; i < 60; ++i) s->world.step();
    benchmark::DoNotOptimize(s->contacts);
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 60);  // steps
}
BENCHMARK(BM_PhysicsFallAndLand)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Raycast(benchmark::State& state) {
  PhysicsScene s(100);
  for (int i = 0; i < 240; ++i) s.world.step();
  float x = -20;
  for (auto _ : state) {
    RaycastHit2D hit = s.physics.raycast({x, 20}, {0, -1}, 30);
    benchmark::DoNotOptimize(hit);
    x = x > 20 ? -20 : x + 0.37f;
  }
}
BENCHMARK(BM_Raycast);

}  // namespace
