// The game's cold start up to its first drawn frame: the engine, the synthesised clips (music
// renders on worker threads and is not waited for), the scene, and the first frame with every
// sprite it shows rasterised.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "StartToFirstFrame.h"
#include "engine/render/SvgRasterizer.h"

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

namespace {
// The splash's backdrop picture as a 720-pixel-tall window makes it (1639 x 922): nanosvg
// drawing the whole document (range(0) = 0), or the backdrop filled by our span code under
// nanosvg's rest (1), as the sprite library does.
void BM_SplashBackdropRaster(benchmark::State& state) {
  const bool ours = state.range(0) == 1;
  state.SetLabel(ours ? "backdrop filled, nanosvg the rest" : "nanosvg, whole document");
  std::ifstream in(std::string(INKBLADE_ASSET_DIR) + "/sprites/ui/splash_bg.svg", std::ios::binary);
  const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) {
    SvgRasterizer::Image image = ours ? SvgRasterizer::rasterizeText(document, 1639, 922)
                              : SvgRasterizer::rasterizeWhole(document, 1639, 922);
    benchmark::DoNotOptimize(image.get());
  }
}
BENCHMARK(BM_SplashBackdropRaster)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
