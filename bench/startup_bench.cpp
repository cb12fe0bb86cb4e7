// The game's cold start up to its first drawn frame: the engine, the synthesised clips (music
// renders on worker threads and is not waited for), the scene, and the first frame with every
// sprite it shows rasterised.
#include <benchmark/benchmark.h>

#include <memory>

#include "StartToFirstFrame.h"

using namespace ink;

namespace {

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  ink::GameHooks hooks = game::hooks();
  for (auto _ : state) {
    auto game = bench::startToFirstFrame(hooks, EngineConfig{}, true);
    bench::stopUntimed(state, game);
  }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

namespace {
// The parts of the cold start, to see where its time goes.
void BM_StartEngineOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto engine = std::make_unique<Engine>();
    benchmark::DoNotOptimize(engine.get());
  }
}
BENCHMARK(BM_StartEngineOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartFirstFrameWithoutAudio(benchmark::State& state) {
  ink::GameHooks hooks = game::hooks();
  for (auto _ : state) {
    auto game = bench::startToFirstFrame(hooks, EngineConfig{}, false);
    bench::stopUntimed(state, game);
  }
}
BENCHMARK(BM_StartFirstFrameWithoutAudio)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
}  // namespace
