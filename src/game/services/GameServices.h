#pragma once
// The platform services under this game's persistent singletons, built from the settings and
// wired into one Engine: the save store, the demo advert service, remote settings, analytics
// and the main-thread queue. Create one after the Engine and keep it until the Engine is gone
// (it must outlive every behaviour). Each step it drains the main-thread queue and advances
// the advert service on unscaled time, before the behaviours' Update.
#include <memory>
#include <string>

#include "engine/save/SaveStore.h"
#include "engine/services/DemoAdvertService.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteSettingsClient.h"
#include "engine/services/Settings.h"

namespace ink {
class Engine;
class World;
class ScriptRunner;
}  // namespace ink

namespace game {

class GameServices {
 public:
  // `settingsPath` is the --settings FILE ("" = none). With an empty data folder nothing is
  // written to disk (the save lives in memory).
  GameServices(ink::Engine& engine, const std::string& settingsPath);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // Script commands that drive the demo advert service:
  //   ad finish | ad close | ad fail | ad interstitial on|off | ad rewarded on|off
  //   ad loadfailures N | ad showfailure on|off | ad state   (prints "ad = KIND PLACEMENT SECONDS")
  void addScriptCommands(ink::ScriptRunner& runner, std::ostream& out);

  ink::Settings settings;
  ink::MainThreadQueue mainThread;
  std::unique_ptr<ink::SaveStore> save;
  std::unique_ptr<ink::DemoAdvertService> adverts;
  std::unique_ptr<ink::RemoteSettingsClient> remoteSettings;
  std::unique_ptr<ink::JsonLinesAnalytics> analytics;
};

// Creates the scene objects of the persistent singletons (`SaveGameController`,
// `AdsVideoController`, `RemoteSettingsManager`), as the first scene carries them. Copies met
// again in a later scene destroy themselves.
void CreateServiceSingletons(ink::World& world);

// Exposes `GameManager`, `SaveGameController`, `AdsVideoController` and
// `RemoteSettingsManager` to scripts.
void RegisterServiceBindings(ink::Engine& engine);

}  // namespace game
