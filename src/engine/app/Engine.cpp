#include "engine/app/Engine.h"

namespace ink {

Engine::Engine(EngineConfig config)
    : physics(world),
      tweens(world),
      templates(world),
      pool(world, templates),
      renderSystem(world, camera, sortingLayers),
      touch(world, camera),
      actions(world, touch),
      platform(config.dataDir, config.language, config.headless),
      skeletons(config.assetDir + "/skeletons"),
      config_(std::move(config)) {
  world.random().reseed(config_.seed);

  world.setService<Engine>(this);
  world.setService<Templates>(&templates);
  world.setService<ObjectPool>(&pool);
  world.setService<Camera>(&camera);
  world.setService<SortingLayers>(&sortingLayers);
  world.setService<TouchService>(&touch);
  world.setService<ActionRouter>(&actions);
  world.setService<ScriptRegistry>(&registry);
  world.setService<Platform>(&platform);
  world.setService<ToastService>(&toast);
  world.setService<anim::SkeletonLibrary>(&skeletons);
  renderSystem.addOverlay([this](Canvas& c, const Camera& cam) { toast.draw(c, cam); });
}

Engine::~Engine() {
  world.shutdown();
  // Game services go before the engine's own, newest first.
  while (!owned_.empty()) owned_.pop_back();
}

void Engine::loadAudio() {
  if (audio) return;
  audio = AudioSystem::create(config_.headless, platform.dataDir(), config_.assetDir);
  audio->attach(world);
}

void Engine::step() {
  world.step(GameTime::kFixedStep);
  toast.update(GameTime::kFixedStep);

}

}  // namespace ink
