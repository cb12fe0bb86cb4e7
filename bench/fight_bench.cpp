// One logic step of a busy wave: 28 enemies walking and fighting around the fighter, who is
// mid-combo, with coins flying to the counter and arrows in the air; beside it the bare Box2D
// step of the same bodies, to see what our side adds.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "BusyWave.h"

namespace {

using namespace ink;
using bench::BusyWave;

void BM_BusyWaveLogicStep(benchmark::State& state) {
  BusyWave wave;
  int n = 0;
  for (auto _ : state) {
    wave.engine.step();
    if (++n % 20 == 0) {
      state.PauseTiming();
      wave.keepBusy();
      state.ResumeTiming();
    }
  }
  state.counters["bodies"] = static_cast<double>(wave.engine.physics.box2d().GetBodyCount());
  state.counters["objects"] = static_cast<double>(wave.engine.world.objectCount());
}
BENCHMARK(BM_BusyWaveLogicStep)->Unit(benchmark::kMicrosecond);

void BM_BusyWaveBareBox2DStep(benchmark::State& state) {
  BusyWave wave;
  b2World& world = wave.engine.physics.box2d();
  for (auto _ : state) world.Step(1.0f / 60.0f, 8, 3);
  state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
}
BENCHMARK(BM_BusyWaveBareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
