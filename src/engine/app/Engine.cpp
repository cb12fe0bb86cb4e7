#include "engine/app/Engine.h"

#include <stdexcept>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

namespace ink {

Engine::Engine(EngineConfig config)
    : physics(world),
      templates(world),
      pool(world, templates),
      renderSystem(world, camera, sortingLayers),
      touch(world, camera),
      actions(world, touch),
      platform(config.dataDir, config.language, config.headless),
      skeletons(config.assetDir + "/skeletons"),
      config_(std::move(config)) {
  world.random().reseed(config_.seed);
  if (!config_.headless) {
    try {
      audio = std::make_unique<SdlAudioDevice>();
    } catch (const std::runtime_error& e) {
      logLine(std::string(e.what()) + "; the game runs without sound");
    }
  }
  if (!audio) audio = std::make_unique<SilentAudioDevice>();
  world.setService<AudioDevice>(audio.get());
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

Engine::~Engine() { world.shutdown(); }

void Engine::loadAudio() {
  if (audioAssets_) return;
  audioAssets_ = std::make_unique<AudioAssets>(AudioAssets::game());
  audioAssets_->registerClips(*audio);
}

void Engine::step() {
  world.step(GameTime::kFixedStep);
  toast.update(GameTime::kFixedStep);
  audio->tick(GameTime::kFixedStep);
  if (audioAssets_ && !audioAssets_->allMusicDelivered()) audioAssets_->pumpMusic(*audio);
}

}  // namespace ink
