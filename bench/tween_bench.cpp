#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

using namespace ink;

namespace {

// 200 tweens of the kinds a busy stage runs: moves, single-axis moves, scales, rotations,
// some looping forever and some yoyo; measured per logic step of the tween system.
void BM_Tween200ActivePerStep(benchmark::State& state) {
  World world;
  TweenSystem tweens(world);
  std::vector<GameObject*> objs;
  for (int i = 0; i < 200; ++i) objs.push_back(&world.create("o"));
  for (int i = 0; i < 200; ++i) {
    GameObject& o = *objs[i];
    switch (i % 4) {
      case 0:
        Tweens::move(o, {5.0f, 2.0f, 0.0f}, 2.0f).loops(-1, LoopType::Yoyo);
        break;
      case 1:
        Tweens::moveX(o, 20.0f, 54.0f).ease(ink::Ease::Linear).loops(-1);
        break;
      case 2:
        Tweens::scale(o, 1.3f, 1.0f).ease(ink::Ease::Linear).loops(-1, LoopType::Yoyo);
        break;
      default:
        Tweens::rotate(o, -360.0f, 2.0f).ease(ink::Ease::OutBounce).loops(-1);
        break;
    }
  }
  for (auto _ : state) {
    tweens.update(GameTime::kFixedStep, GameTime::kFixedStep);
    benchmark::DoNotOptimize(objs[0]->position());
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Tween200ActivePerStep);

// Churn: a new short move started every step on each of 20 homing coins, as the coin magnet does.
void BM_TweenChurnPerStep(benchmark::State& state) {
  World world;
  TweenSystem tweens(world);
  std::vector<GameObject*> coins;
  for (int i = 0; i < 20; ++i) coins.push_back(&world.create("coin"));
  for (auto _ : state) {
    for (GameObject* c : coins) Tweens::move(*c, {8.0f, 4.0f, 0.0f}, 0.5f);
    tweens.update(GameTime::kFixedStep, GameTime::kFixedStep);
  }
  state.counters["alive"] = static_cast<double>(tweens.aliveCount());
}
BENCHMARK(BM_TweenChurnPerStep);

}  // namespace
