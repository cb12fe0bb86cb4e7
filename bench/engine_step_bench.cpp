// One logic step of a busy stage: 1,000 objects, 300 behaviours running routines and delayed
// calls, 100 physics bodies and 200 looping tweens.
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

using namespace ink;

namespace {

// Loads three per-object paths at once: Update moves the object, while the repeating call and the
// coroutine each raise hits on their own schedule.
struct Walker : Behaviour {
  float speed = 1.0f;
  int hits = 0;
  void Start() override {
    StartCoroutine(loop());
    InvokeRepeating("Tick", 0.25f, 0.5f, [this] { ++hits; });
  }
  void Update() override {
    Vec3 p = gameObject().localPosition();
    p.x += speed * world().time().deltaTime;
    if (p.x > 10 || p.x < -10) speed = -speed;
    gameObject().setLocalPosition(p);
  }
  // Never returns; each round suspends twice, once on a timed wait and once until the next frame,
  // so both kinds of wait stay in use.
  Routine loop() {
    for (;;) {
      co_await WaitForSeconds(0.1f);
      ++hits;
      co_await NextFrame();
    }
  }
};

void BM_LogicStepBusyStage(benchmark::State& state) {
  Engine engine;
  World& w = engine.world;
  GameObject& ground = w.create("ground");
  ground.setPosition({0, -4});
  ground.AddComponent<BoxCollider2D>(Vec2{60, 1});
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = w.create("o");
    // A grid of 40 columns and 25 rows: object 85 has column 5 and row 2, so it sits at x -15, y
    // 1.
    o.setPosition({static_cast<float>(i % 40) - 20.0f, static_cast<float>(i / 40) * 0.5f});
    // Index ranges share out the work without overlap: 0-299 walk, 300-399 are physics bodies,
    // 400-599 are tweened, and the rest stay plain objects. Speeds run from 0.5 to 1.1.
    if (i < 300) o.AddComponent<Walker>().speed = 0.5f + static_cast<float>(i % 7) * 0.1f;
    // Durations from 0.5 to 0.99 keep the tweens from all turning round on the same step.
    if (i >= 400 && i < 600)
      Tweens::localMoveY(o, o.localPosition().y + 1.0f, 0.5f + 0.01f * static_cast<float>(i % 50))
          .loops(-1, LoopType::Yoyo);
    if (i >= 300 && i < 400) {
      o.AddComponent<Rigidbody2D>();
      o.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.4f});
    }
  }
  for (int i = 0; i < 120; ++i) engine.step();  // settle: bodies land, routines are running
  for (auto _ : state) engine.step();
  // Read after the timed loop, so the counters show the load still present at the end.
  state.counters["objects"] = static_cast<double>(w.objectCount());
  state.counters["routines"] = static_cast<double>(w.scheduler().routineCount());
  state.counters["tweens"] = static_cast<double>(engine.tweens.aliveCount());
}
BENCHMARK(BM_LogicStepBusyStage)->Unit(benchmark::kMicrosecond);

}  // namespace
