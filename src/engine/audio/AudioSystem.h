#pragma once
// Everything the game needs for sound in one object: the device (speakers, or silent when
// headless or when no output can be opened), the clips registered on it, the music arriving
// from its worker thread, and a step hook that keeps both going.
#include <memory>
#include <string>

#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipsOnDemandDevice.h"
#include "engine/core/AssetFolder.h"

namespace ink {

class World;

class AudioSystem {
 public:
  // Starts synthesising the catalogue's clips (tens of ms, nothing waits for them until a clip
  // is asked about) and the music thread. With
  // `headless` or when SDL cannot open an output, the silent device is used. The music's
  // levels are cached in <dataDir>/cache (a few bytes a track); `dataDir` "" measures them
  // every time.
  static std::unique_ptr<AudioSystem> create(bool headless, const std::string& dataDir = "",
                                             const std::string& assetDir = findAssetFolder(),
                                             const AudioCatalogue& catalogue = {});
  // The cache folder for a data folder ("" for "").
  static std::string musicCacheDir(const std::string& dataDir);
  AudioSystem(std::unique_ptr<AudioDevice> device, AudioAssets assets);

  // Loads a catalogue in place of the one it was made with (a game hands its own after the
  // engine made the system): its clips are registered and its music starts.
  void useCatalogue(const AudioCatalogue& catalogue);

  // The device the game talks to: clip questions wait for the clips, the rest goes through.
  AudioDevice& device() { return onDemand_; }
  AudioAssets& assets() { return assets_; }
  bool silent() const { return silent_; }

  // Makes the device the world's AudioDevice service and, after every step, hands over
  // finished music and advances the device by the step's real time.
  void attach(World& world);
  // What the hook does, for loops that drive the device themselves.
  void update(double realSeconds);

 private:
  // Hands the clips to the device once they are made (waiting for them if they are not).
  void deliverClips();

  std::unique_ptr<AudioDevice> device_;
  AudioAssets assets_;
  ClipsOnDemandDevice onDemand_;
  bool clipsDelivered_ = false;
  bool silent_ = false;
  // Headless: every track lands on the first step (waiting for it there), so no run depends
  // on when the worker finished; a window takes each one on the step after it is ready.
  bool landAtFirstStep_ = false;
  std::string assetDir_, cacheDir_;  // where the catalogue's files and the music's levels are
};

}  // namespace ink
