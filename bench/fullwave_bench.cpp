// A full wave of stage 60 drawn at 1280x720: by our software rasteriser (what a desktop without
// a GPU, and every headless screenshot, pays), and through the canvas as the accelerated path
// submits it (draw calls, vertices and texture uploads a frame, counted by the canvas).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FullWave.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextRenderer.h"

namespace {

using namespace ink;

constexpr int kWidth = 1280, kHeight = 720;

SdlCanvasConfig canvasConfig(const Engine& engine, bool ownRasterizer) {
  SdlCanvasConfig c = SdlCanvasConfig::forAssets(engine.config().assetDir);
  c.ownRasterizer = ownRasterizer;
  return c;
}

void BM_FullWaveSoftwareFrame(benchmark::State& state) {
  bench::FullWave wave;
  if (!wave.error().empty()) {
    state.SkipWithError(wave.error().c_str());
    return;
  }
  wave.engine->camera.setViewport({kWidth, kHeight});
  OffscreenTarget target(kWidth, kHeight, canvasConfig(*wave.engine, true));
  // The images this wave shows are made before timing (a loading screen pays for them).
  for (int i = 0; i < 30; ++i) {
    wave.step();
    wave.engine->renderSystem.render(target.canvas());
    target.finish();
  }
  for (auto _ : state) {
    state.PauseTiming();
    wave.step();
    state.ResumeTiming();
    wave.engine->renderSystem.render(target.canvas());
    target.finish();
  }
  state.counters["enemies"] = wave.enemiesAlive();
  state.counters["draw_calls"] = target.canvas().drawCalls();
  // INKBLADE_BENCH_PNG=path writes the last frame, to look at.
  if (const char* out = std::getenv("INKBLADE_BENCH_PNG")) target.savePng(out);
}
BENCHMARK(BM_FullWaveSoftwareFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The accelerated path's batching: every batch goes to the renderer as one geometry call with
// the texture it samples, and every image is a texture upload. The canvas counts both, so SDL's
// software renderer (no display needed) shows what a GL or GLES 2 renderer would be sent.
void BM_FullWaveDrawCalls(benchmark::State& state) {
  bench::FullWave wave;
  if (!wave.error().empty()) {
    state.SkipWithError(wave.error().c_str());
    return;
  }
  wave.engine->camera.setViewport({kWidth, kHeight});
  OffscreenTarget target(kWidth, kHeight, canvasConfig(*wave.engine, false));
  SdlCanvas& canvas = target.canvas();
  constexpr int kFrames = 60;          // one second of the wave
  for (int i = 0; i < kFrames; ++i) {  // the wave's images made once, as in play
    wave.step();
    wave.engine->renderSystem.render(canvas);
  }
  double calls = 0, vertices = 0, frames = 0;
  const long uploadsBefore = canvas.textureUploads();
  const long textBefore = canvas.textRenderer().uploads();
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      wave.step();
      wave.engine->renderSystem.render(canvas);
      calls += canvas.drawCalls();
      vertices += static_cast<double>(canvas.vertices());
      ++frames;
    }
  }
  state.counters["draw_calls"] = calls / frames;
  state.counters["vertices"] = vertices / frames;
  state.counters["uploads"] = static_cast<double>(canvas.textureUploads() - uploadsBefore) / frames;
  state.counters["enemies"] = wave.enemiesAlive();
  state.counters["text_uploads"] = static_cast<double>(canvas.textRenderer().uploads() - textBefore) / frames;
  if (const char* out = std::getenv("INKBLADE_BENCH_PNG")) target.savePng(out);
}
BENCHMARK(BM_FullWaveDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
