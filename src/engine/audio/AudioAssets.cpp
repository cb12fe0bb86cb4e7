#include "engine/audio/AudioAssets.h"

#include <chrono>

#include "engine/audio/ClipNames.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongJson.h"

namespace ink {

AudioAssets::AudioAssets(const std::string& assetDir, std::span<const std::string_view> clips,
                         std::span<const std::string_view> tracks)
    : bank_(SoundBank::load(assetDir + "/sounds", clips)) {
  const std::string musicDir = assetDir + "/music";
  for (std::string_view t : tracks) {
    std::string name(t);
    pending_.emplace(name, std::async(std::launch::async, [musicDir, name, cancel = cancel_] {
                       SequencerOptions options;
                       options.cancel = cancel.get();
                       return Sequencer::render(loadSong(musicDir, name), options);
                     }));
  }
}

AudioAssets::~AudioAssets() {
  if (cancel_) cancel_->store(true);
}

AudioAssets AudioAssets::game(const std::string& assetDir) {
  return AudioAssets(assetDir, kGameClipNames, kMusicTracks);
}

void AudioAssets::registerClips(AudioDevice& device) const {
  for (const auto& [name, pcm] : bank_.clips()) device.registerClip(name, pcm);
}

int AudioAssets::pumpMusic(AudioDevice& device) {
  int delivered = 0;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    std::future<PcmBuffer> done = std::move(it->second);
    const std::string name = it->first;
    it = pending_.erase(it);
    device.registerTrack(name, done.get());  // get() rethrows a render failure
    ++delivered;
  }
  return delivered;
}

void AudioAssets::waitForMusic(AudioDevice& device) {
  for (auto& [name, f] : pending_) f.wait();
  pumpMusic(device);
}

}  // namespace ink
