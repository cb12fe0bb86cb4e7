#pragma once
// Everything one running game needs, wired together: the world and its services. Tests make
// one per test; the application makes one per run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/ActionRouter.h"
#include "engine/input/DeviceMapping.h"
#include "engine/input/TouchService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Toast.h"
#include "engine/replay/ReplayViewer.h"
#include "engine/replay/StateHash.h"
#include "engine/save/SaveData.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RenderSystem.h"
#include "engine/scene/SortingLayers.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/tween/TweenSystem.h"

namespace ink {

struct EngineConfig {
  uint64_t seed = 1;  // random source seed (--seed)
  std::string
      dataDir;  // save file, settings, logs (--data-dir); "" = per-user folder, or a fresh temporary one when headless
  std::string assetDir;      // game assets (--assets); "" = found at run time (core/AssetFolder.h)
  std::string language;      // system language code ("en", "vi"); "" = detect
  std::string settingsPath;  // --settings FILE over the shipped and user settings; "" = none
  bool headless = true;      // no window, no audio device (the application turns it off)
};

class ReplayWatch;

class Engine {
  // First member: the others are made from it (with the asset folder resolved).
  EngineConfig config_;

 public:
  // Throws AssetFolderError when the asset folder is missing.
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  // One fixed logic step followed by the platform's per-step work; while a recording is
  // watched, a step of the watched recording instead (this world stands still).
  void step();
  // Hands the steps and the window to a watched recording until it is over; then it goes
  // (its own `ended` call runs) and this world steps again.
  void startWatch(std::unique_ptr<ReplayWatch> watch);
  ReplayWatch* watch() { return watch_.get(); }
  // The words on a replay's controls, in the player's language; the game keeps them current.
  ReplayViewer::Labels replayLabels;
  // Ends a watch that is over (or, with `now`, any watch: the run is quitting).
  void settleWatch(bool now = false);
  // Steps until `gameSeconds` of game time have passed (as the script command waitgame);
  // any duration; throws std::runtime_error if game time stands still (time scale 0) for an
  // hour of steps in a row.
  void runFor(double gameSeconds);
  // Synthesises the game's clips and starts rendering its music (the application does this;
  // tests that need sounds call it).
  void loadAudio();
  // The game's clips and tracks (its install hook hands them): loaded at once when the audio
  // is, else when it is.
  void useAudioCatalogue(AudioCatalogue catalogue);
  bool audioLoaded() const { return audio != nullptr; }
  // Keeps a game-side object (its services) alive as long as the engine, past every behaviour.
  template <class T>
  T& own(std::unique_ptr<T> object) {
    T& ref = *object;
    owned_.push_back(std::shared_ptr<void>(std::move(object)));
    return ref;
  }

  World world;
  PhysicsWorld physics;
  TweenSystem tweens;
  Templates templates;
  ObjectPool pool;
  Camera camera;
  SortingLayers sortingLayers;
  RenderSystem renderSystem;
  TouchService touch;
  ActionRouter actions;
  // Keys, pad buttons and the stick through the actions' table (the window loop feeds it).
  DeviceMapping devices{actions};
  // Background and full-screen-cover pauses (the window loop feeds it the app's events).
  AppLifecycle lifecycle;
  ScriptRegistry registry;
  DesktopPlatform platform;
  anim::SkeletonLibrary skeletons;
  // Sound output once loaded: SDL_mixer in a window run, a silent device with the same
  // bookkeeping headless. The device is the world's AudioDevice service.
  std::unique_ptr<AudioSystem> audio;
  ToastService toast;
  // What a step's state hash covers beyond the engine's own (the game adds health, saves).
  StateHash stateHash;
  // Around every step (a recording or replay session): before it, with the steps run so
  // far; after it, with the step's number.
  std::function<void()> beforeStep;
  std::function<void()> afterStep;
  // Puts the game's values a recording started from that are not saved ones (the stage
  // being played, the settings of the run) back before a replay of it starts; set by the game.
  std::function<void(const SaveData&)> restoreRunValues;

 private:
  std::vector<std::shared_ptr<void>> owned_;
  std::unique_ptr<ReplayWatch> watch_;
  AudioCatalogue audioCatalogue_;  // the game's, once handed
};

}  // namespace ink
