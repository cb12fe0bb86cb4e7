#pragma once
// The game's sounds and music from assets/: clips are synthesised at once (a few tens of ms);
// music tracks come from ONE background thread, in the order given (the track the first scene
// plays first), each loaded from the disk cache when a matching render is there and rendered
// (then cached) otherwise. One thread, so start-up keeps the other cores for the first frames.
// pumpMusic() hands each finished track to the device from the main thread.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicCache.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/AssetFolder.h"

namespace ink {

// One delivered track, for start-up measurements and tests.
struct MusicArrival {
  std::string track;
  bool fromCache = false;  // loaded from disk rather than rendered
  double seconds = 0.0;    // from the construction of the assets until the track was ready
};

class AudioAssets {
 public:
  // Throws AudioAssetError for a broken clip recipe; a broken track surfaces from pumpMusic.
  // Tracks are made one after another in the order of `tracks`.
  AudioAssets(const std::string& assetDir, std::span<const std::string_view> clips,
              std::span<const std::string_view> tracks, MusicCache cache = MusicCache(""));
  // The game's 25 clips and 4 tracks, the title theme first; `cacheDir` "" renders every time.
  static AudioAssets game(const std::string& assetDir = findAssetFolder(), const std::string& cacheDir = "");
  AudioAssets(AudioAssets&&) noexcept;
  AudioAssets& operator=(AudioAssets&&) noexcept;
  // A render still running is told to stop and joined, so quitting early does not wait for it.
  ~AudioAssets();

  const SoundBank& clips() const { return bank_; }
  void registerClips(AudioDevice& device) const;

  // Registers every track finished since the last call, in the order they finished; returns
  // how many. Rethrows a track's AudioAssetError. Call once a frame until allMusicDelivered().
  int pumpMusic(AudioDevice& device);
  // Blocks until all tracks are made, then registers them.
  void waitForMusic(AudioDevice& device);
  bool allMusicDelivered() const;
  // Makes `track` the next one started, when it is still waiting (the game asked for it early).
  void prefer(std::string_view track);
  // The tracks delivered so far, in delivery order.
  const std::vector<MusicArrival>& arrivals() const { return arrivals_; }

 private:
  struct Music;  // queue, results and the worker thread
  SoundBank bank_;
  std::unique_ptr<Music> music_;
  std::vector<MusicArrival> arrivals_;
};

}  // namespace ink
