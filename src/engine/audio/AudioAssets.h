#pragma once
// The game's sounds and music from assets/: clips are synthesised by workers started at
// construction (a few tens of ms) and kept as int16, shared with the device; the first look at
// them (clip, registerClips, failures...) waits for the workers, so what a caller sees never
// depends on how fast they ran, and nothing waits before that. Music tracks come from ONE background thread, in the
// order given (the track the first scene plays first). A track is its notes and a levelling
// gain; the samples are made as it plays. The gain comes from the disk cache when a matching
// entry is there and is measured (a lap of the song made once, then cached) otherwise. One
// thread, so start-up keeps the other cores for the first frames. pumpMusic() hands each
// finished track to the device from the main thread.
#include <atomic>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioAssetError.h"
#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicCache.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/AssetFolder.h"

namespace ink {

// One delivered track, for start-up measurements and tests.
struct MusicArrival {
  std::string track;
  bool fromCache = false;  // levels read from disk rather than measured
  double seconds = 0.0;    // from the construction of the assets until the track was ready
};

class AudioAssets {
 public:
  // A missing or damaged clip recipe or track is logged once with its path and what is wrong,
  // kept in failures(), and left out: that clip or track stays silent, the rest still play.
  // Tracks are made one after another in the order of `tracks`. Without `level` (a silent
  // device, which only counts time) tracks are not measured and the cache is not touched.
  AudioAssets(const std::string& assetDir, std::span<const std::string_view> clips,
              std::span<const std::string_view> tracks, MusicCache cache = MusicCache(""), bool level = true);
  // A game's catalogue of clips and tracks; `cacheDir` "" measures every time.
  static AudioAssets of(const AudioCatalogue& catalogue, const std::string& assetDir = findAssetFolder(),
                        const std::string& cacheDir = "", bool level = true);
  AudioAssets(AudioAssets&&) noexcept;
  AudioAssets& operator=(AudioAssets&&) noexcept;
  // A render still running is told to stop and joined, so quitting early does not wait for it.
  ~AudioAssets();

  // True once the clips are made: looking at them no longer waits.
  bool clipsReady() const;
  // The clip's samples, nullptr for an unknown name.
  const Pcm16Buffer* clip(std::string_view name) const;
  // Bytes of all clips' samples.
  size_t clipBytes() const;
  void registerClips(AudioDevice& device) const;

  // Registers every track finished since the last call, in the order they finished; returns
  // how many (a track that failed counts as delivered, silent). Call once a frame until
  // allMusicDelivered().
  int pumpMusic(AudioDevice& device);
  // Blocks until all tracks are made, then registers them.
  void waitForMusic(AudioDevice& device);
  bool allMusicDelivered() const;
  // Makes `track` the next one started, when it is still waiting (the game asked for it early).
  void prefer(std::string_view track);
  // The tracks delivered so far, in delivery order.
  const std::vector<MusicArrival>& arrivals() const { return arrivals_; }
  // Clips and tracks that could not be made, clips first, tracks as they failed.
  const std::vector<AudioAssetError>& failures() const;

 private:
  struct Music;  // queue, results and the worker thread
  std::string soundDir_;
  // The clips being made since construction, until takeClips() keeps them.
  mutable std::future<SoundBank> pendingClips_;
  // Set when these assets go: the clip workers start no further clip, so an engine that ends
  // early (a quit) waits only for the clips already under way, however starved their threads.
  std::shared_ptr<std::atomic<bool>> clipsCancel_ = std::make_shared<std::atomic<bool>>(false);
  mutable std::map<std::string, std::shared_ptr<const Pcm16Buffer>, std::less<>> clips_;
  std::unique_ptr<Music> music_;
  std::vector<MusicArrival> arrivals_;
  mutable std::vector<AudioAssetError> failures_;

  // Waits for the clip workers once, keeps their clips and logs the failed ones.
  void takeClips() const;
  void failTrack(const std::string& track, const std::exception_ptr& error);
};

}  // namespace ink
