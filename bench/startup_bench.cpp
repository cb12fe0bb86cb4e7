// The game's cold start up to its first drawn frame: the engine, the synthesised clips (music
// renders on worker threads and is not waited for), the scene, and the first frame with every
// sprite it shows rasterised.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Game.h"

using namespace ink;

namespace {

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  ink::GameHooks hooks = game::hooks();
  for (auto _ : state) {
    auto engine = std::make_unique<Engine>();
    engine->loadAudio();
    hooks.install(*engine);
    engine->world.loadSceneNow(hooks.firstScene);
    engine->step();
    auto target = std::make_unique<OffscreenTarget>(1280, 720);
    engine->renderSystem.render(target->canvas());
    benchmark::DoNotOptimize(target->pixel(640, 360));
    state.PauseTiming();  // tearing down (and joining the music renders) is not start-up
    target.reset();
    engine.reset();
    state.ResumeTiming();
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
    auto engine = std::make_unique<Engine>();
    hooks.install(*engine);
    engine->world.loadSceneNow(hooks.firstScene);
    engine->step();
    auto target = std::make_unique<OffscreenTarget>(1280, 720);
    engine->renderSystem.render(target->canvas());
    benchmark::DoNotOptimize(target->pixel(640, 360));
  }
}
BENCHMARK(BM_StartFirstFrameWithoutAudio)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
}  // namespace
