#pragma once
// The start-up the start-up benchmarks time: the engine (sounds if asked), the game, its first
// scene and the first frame drawn off-screen with every sprite that frame shows.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Game.h"

namespace ink::bench {

struct StartedGame {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<OffscreenTarget> target;
};

inline StartedGame startToFirstFrame(const GameHooks& hooks, const EngineConfig& config, bool withAudio) {
  StartedGame g;
  g.engine = std::make_unique<Engine>(config);
  if (withAudio) g.engine->loadAudio();
  hooks.install(*g.engine);
  g.engine->world.loadSceneNow(hooks.firstScene);
  g.engine->step();
  g.target = std::make_unique<OffscreenTarget>(1280, 720);
  g.engine->renderSystem.render(g.target->canvas());
  benchmark::DoNotOptimize(g.target->pixel(640, 360));
  return g;
}

// Tearing down (and stopping the music thread) is not start-up: done with the timer paused.
inline void stopUntimed(benchmark::State& state, StartedGame& g) {
  state.PauseTiming();
  g.target.reset();
  g.engine.reset();
  state.ResumeTiming();
}

}  // namespace ink::bench
