/*
 * Wires the engine's parts to one world, publishes them there as services and advances the game by
 * fixed steps. While a watched recording is held, each step goes to it and the engine's own world
 * stands still; once it ends, stepping returns to that world. Teardown ends the watch first, then
 * shuts the world down, then releases the owned services.
 */
#include "engine/app/Engine.h"

#include <stdexcept>

#include "engine/app/HeapPolicy.h"
#include "engine/app/RunStatistics.h"
#include "engine/core/GameClock.h"
#include "engine/replay/ReplayWatch.h"

namespace ink {

namespace {
// Resolves the folder before config_ is built, so the skeleton path and audio use the found one.
// Members that read config_ while being constructed rely on it being declared ahead of them.
EngineConfig withAssetFolder(EngineConfig config) {
  config.assetDir = findAssetFolder(config.assetDir);
  return config;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(withAssetFolder(std::move(config))),
      physics(world),
      tweens(world),
      templates(world),
      pool(world, templates),
      renderSystem(world, camera, sortingLayers),
      touch(world, camera),
      actions(world, touch),
      lifecycle(world, &touch),
      platform(config_.dataDir, config_.language, config_.headless),
      skeletons(config_.assetDir + "/skeletons") {
  keepHeapNearUse();
  world.random().reseed(config_.seed);
  // The XOR with a non-zero constant gives this generator a different seed from the first, still
  // fixed by config_.seed.
  world.lookRandom().reseed(config_.seed ^ 0x9E3779B97F4A7C15ull);

  world.setService<Engine>(this);
  world.setService<Templates>(&templates);
  world.setService<ObjectPool>(&pool);
  world.setService<Camera>(&camera);
  world.setService<SortingLayers>(&sortingLayers);
  world.setService<TouchService>(&touch);
  world.setService<ActionRouter>(&actions);
  world.setService<AppLifecycle>(&lifecycle);
  world.setService<ScriptRegistry>(&registry);
  world.setService<Platform>(&platform);
  world.setService<ToastService>(&toast);
  world.setService<StateHash>(&stateHash);
  world.setService<anim::SkeletonLibrary>(&skeletons);
  // Read-only, so scripts and tools can tell which files a run reads.
  registry.global("Engine.assetDir", GlobalField{[this] { return config_.assetDir; }, {}});
  registerRunStatistics(registry, world, pool);
  renderSystem.addOverlay([this](Canvas& c, const Camera& cam) { toast.draw(c, cam); });
}

Engine::~Engine() {
  settleWatch(true);
  world.shutdown();
  // Game services go before the engine's own, newest first.
  while (!owned_.empty()) owned_.pop_back();
}

void Engine::loadAudio() {
  if (audio) return;
  audio = AudioSystem::create(config_.headless, platform.dataDir(), config_.assetDir, audioCatalogue_);
  audio->attach(world);
}

// Works on either side of loadAudio: the stored catalogue is used at creation, and audio that
// already exists is handed the new one.
void Engine::useAudioCatalogue(AudioCatalogue catalogue) {
  audioCatalogue_ = std::move(catalogue);
  if (audio) audio->useCatalogue(audioCatalogue_);
}

// A null watch just ends the current one.
void Engine::startWatch(std::unique_ptr<ReplayWatch> watch) {
  settleWatch(true);
  watch_ = std::move(watch);
  if (watch_) watch_->viewer().labels = replayLabels;
}

void Engine::settleWatch(bool now) {
  if (!watch_ || !(now || watch_->over())) return;
  // Moved out first: its `ended` call may look at this engine.
  std::unique_ptr<ReplayWatch> ending = std::move(watch_);
  // watch_ is already null here, so a nested settleWatch returns at once.
  ending.reset();
}

void Engine::step() {
  // A watch that is already over is dropped first, so this same call steps the engine's own world.
  settleWatch();
  if (watch_) {
    watch_->step();
    settleWatch();
    return;
  }
  if (beforeStep) beforeStep();
  world.step(GameTime::kFixedStep);
  toast.update(GameTime::kFixedStep);
  if (afterStep) afterStep();
}

void Engine::runFor(double gameSeconds) {
  std::string error;
  if (!stepForGameTime(
          world.time(), gameSeconds, [this] { step(); }, {}, error))
    throw std::runtime_error("runFor: " + error);
}

}  // namespace ink
