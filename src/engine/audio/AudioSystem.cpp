#include "engine/audio/AudioSystem.h"

#include <cstdio>
#include <exception>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/World.h"

namespace ink {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, AudioAssets assets)
    : device_(std::move(device)), assets_(std::move(assets)), onDemand_(*device_, [this] { deliverClips(); }) {}

void AudioSystem::deliverClips() {
  if (clipsDelivered_) return;
  clipsDelivered_ = true;
  assets_.registerClips(*device_);
}

std::string AudioSystem::musicCacheDir(const std::string& dataDir) {
  // An empty folder must stay empty; appending to it would give "/cache" at the file system root.
  return dataDir.empty() ? std::string() : dataDir + "/cache";
}

std::unique_ptr<AudioSystem> AudioSystem::create(bool headless, const std::string& dataDir, const std::string& assetDir,
                                                 const AudioCatalogue& catalogue) {
  std::unique_ptr<AudioDevice> device;
  bool silent = headless;
  if (!headless) {
    try {
      device = std::make_unique<SdlAudioDevice>();
    } catch (const std::exception& e) {
      std::printf("%s; playing silently\n", e.what());
      silent = true;
    }
  }
  if (!device) device = std::make_unique<SilentAudioDevice>();
  // The silent device only counts time: its tracks need no levelling.
  auto system = std::make_unique<AudioSystem>(std::move(device),
                                              AudioAssets::of(catalogue, assetDir, musicCacheDir(dataDir), !silent));
  system->silent_ = silent;
  system->landAtFirstStep_ = headless;
  system->assetDir_ = assetDir;
  system->cacheDir_ = musicCacheDir(dataDir);
  return system;
}

void AudioSystem::useCatalogue(const AudioCatalogue& catalogue) {
  deliverClips();  // the clips before these stay registered under them, as they always were
  assets_ = AudioAssets::of(catalogue, assetDir_, cacheDir_, !silent_);
  clipsDelivered_ = false;
}

void AudioSystem::attach(World& world) {
  world.setService<AudioDevice>(&onDemand_);
  world.addStepHook(StepPhase::EndOfFrame, [this](World& w) { update(w.time().unscaledDeltaTime); });
}

void AudioSystem::update(double realSeconds) {
  // A window takes the clips on the step after they are made; headless takes them only when a
  // clip is asked about, so a run's output (a damaged clip's log line) lands in the same place.
  if (!landAtFirstStep_ && !clipsDelivered_ && assets_.clipsReady()) deliverClips();
  if (landAtFirstStep_ && !assets_.allMusicDelivered()) assets_.waitForMusic(*device_);
  if (!assets_.allMusicDelivered()) {
    // A track the game is waiting for jumps the queue.
    MusicSource& music = device_->music();
    if (!music.isPlaying()) {
      const std::string wanted = music.track();
      if (!wanted.empty()) assets_.prefer(wanted);
    }
    assets_.pumpMusic(*device_);
  }
  device_->tick(realSeconds);
}

}  // namespace ink
