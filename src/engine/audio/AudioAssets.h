#pragma once
// The game's sounds and music from assets/: clips are synthesised at once (a few tens of ms),
// music tracks render on worker threads so start-up does not wait for them; pumpMusic() hands
// each finished track to the device from the main thread.
#include <atomic>
#include <future>
#include <memory>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundBank.h"

namespace ink {

class AudioAssets {
 public:
  // Throws AudioAssetError for a broken clip recipe; a broken track surfaces from pumpMusic.
  AudioAssets(const std::string& assetDir, std::span<const std::string_view> clips,
              std::span<const std::string_view> tracks);
  // The game's 25 clips and 4 tracks.
  static AudioAssets game(const std::string& assetDir = INKBLADE_ASSET_DIR);
  AudioAssets(AudioAssets&&) = default;
  AudioAssets& operator=(AudioAssets&&) = default;
  // Renders still running are told to stop, so quitting early does not wait for them.
  ~AudioAssets();

  const SoundBank& clips() const { return bank_; }
  void registerClips(AudioDevice& device) const;

  // Registers every track finished since the last call; returns how many. Rethrows a track's
  // AudioAssetError. Call once a frame until allMusicDelivered().
  int pumpMusic(AudioDevice& device);
  // Blocks until all tracks are rendered, then registers them.
  void waitForMusic(AudioDevice& device);
  bool allMusicDelivered() const { return pending_.empty(); }

 private:
  SoundBank bank_;
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
  std::map<std::string, std::future<PcmBuffer>> pending_;
};

}  // namespace ink
