/*
 * Builds the services from the settings, registers them with the engine's world, and hooks their
 * per-step work in ahead of the behaviours. The world gets plain pointers while this object keeps
 * ownership. Whether a data folder exists decides between real files and an in-memory file system,
 * which the save store and analytics share. The rest creates the persistent objects that use these
 * services and adds a script command that steers the demo adverts.
 */
#include "game/services/GameServices.h"

#include <ostream>

#include "engine/app/App.h"
#include "engine/app/Engine.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/script/ScriptRunner.h"
#include "engine/services/SettingsLoader.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AdvertOverlay.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/state/SaveGameController.h"

namespace game {

// The settings have to be loaded first, since the advert service and the remote client are
// constructed from them.
GameServices::GameServices(ink::Engine& engine, const std::string& settingsPath) {
  const std::string dataDir = engine.platform.dataDir();
  ink::SettingsSources sources;
  sources.shippedPath = engine.config().assetDir + "/settings.json";
  // Without a data folder the user path stays empty, rather than becoming "/settings.json" at the
  // root of the disk.
  sources.userPath = dataDir.empty() ? "" : dataDir + "/settings.json";
  sources.explicitPath = settingsPath;
  settings = ink::SettingsLoader::Load(sources);

  std::shared_ptr<ink::FileSystem> fs =
      dataDir.empty() ? std::shared_ptr<ink::FileSystem>(std::make_shared<ink::MemoryFileSystem>())
                      : ink::MakePosixFileSystem();
  save = std::make_unique<ink::SaveStore>(dataDir.empty() ? "/memory" : dataDir, fs);
  adverts = std::make_unique<ink::DemoAdvertService>(settings.demoAdverts);
  // Headless runs land the remote values on a fixed step, so a seed and files give one
  // result; a window never waits for the network.
  ink::RemoteLanding landing;
  landing.mode = engine.config().headless ? ink::RemoteLanding::Mode::AfterSteps : ink::RemoteLanding::Mode::OnArrival;
  landing.stopWaiting = ink::quitSignalled;
  // The client is handed mainThread, which is declared before it in the class and is therefore
  // destroyed after it.
  remoteSettings = std::make_unique<ink::RemoteSettingsClient>(settings.remoteSettingsUrl, mainThread,
                                                               ink::FetchOptions{}, std::move(landing));
  analytics =
      std::make_unique<ink::JsonLinesAnalytics>((dataDir.empty() ? "/memory" : dataDir) + "/analytics.jsonl", fs);

  ink::World& w = engine.world;
  w.setService<ink::Settings>(&settings);
  w.setService<ink::SaveStore>(save.get());
  // The advert and remote services are registered twice, under the interface and under the
  // concrete type. Both entries point at the same object, so a change made through one is seen
  // through the other.
  w.setService<ink::AdvertService>(adverts.get());
  w.setService<ink::DemoAdvertService>(adverts.get());
  w.setService<ink::RemoteSettingsService>(remoteSettings.get());
  w.setService<ink::RemoteSettingsClient>(remoteSettings.get());
  w.setService<ink::AnalyticsService>(analytics.get());
  w.setService<ink::MainThreadQueue>(&mainThread);
  // The hook captures this object, so it must stay alive while the world still steps. Landing
  // comes before draining, so anything it puts on the queue runs in the same step. The adverts
  // advance last and see the effects of both.
  w.addStepHook(ink::StepPhase::BeforeUpdate, [this](ink::World& world) {
    remoteSettings->land(world.time().frameCount);
    mainThread.drain();
    adverts->update(world.time().unscaledDeltaTime);
  });
}

void CreateServiceSingletons(ink::World& world) {
  world.create("SaveGameController").AddComponent<SaveGameController>();
  ink::GameObject& ads = world.create("AdsVideoController");
  ads.AddComponent<AdsVideoController>();
  ads.AddComponent<AdvertOverlay>();  // the demo advert's screen, kept across scene loads with it
  world.create("RemoteSettingsManager").AddComponent<RemoteSettingsManager>();
}

// The command keeps references to this object and to the output stream, so both must outlive the
// runner's use of it. The arguments start after the command word: "ad interstitial off" arrives as
// "interstitial" and "off". A false return comes with a message in error.
void GameServices::addScriptCommands(ink::ScriptRunner& runner, std::ostream& out) {
  runner.addCommand("ad", [this, &out](const std::vector<std::string>& a, std::string& error) {
    // Accepts exactly "on" or "off" and writes the flag only then. A bare "ad rewarded" fails with
    // "ad rewarded: expected on or off" and leaves the service untouched.
    auto onOff = [&](bool& v) {
      if (a.size() < 2 || (a[1] != "on" && a[1] != "off")) {
        error = "ad " + a[0] + ": expected on or off";
        return false;
      }
      v = a[1] == "on";
      return true;
    };
    // Has to come before the comparisons below, which all read the first argument.
    if (a.empty()) {
      error = "ad: expected finish, close, fail, interstitial, rewarded, loadfailures, showfailure or state";
      return false;
    }
    ink::DemoAdvertService& ads = *adverts;
    bool flag = false;
    if (a[0] == "finish")
      ads.finish();
    else if (a[0] == "close")
      ads.close();
    else if (a[0] == "fail")
      ads.fail();
    else if (a[0] == "interstitial") {
      if (!onOff(flag)) return false;
      ads.setInterstitialAvailable(flag);
    } else if (a[0] == "rewarded") {
      if (!onOff(flag)) return false;
      ads.setRewardedAvailable(flag);
    } else if (a[0] == "showfailure") {
      if (!onOff(flag)) return false;
      ads.setShowFailure(flag);
    } else if (a[0] == "loadfailures") {
      int n = 0;
      // The size test must stay first, as it guards the read of the second argument. Zero is
      // accepted, negative counts are not.
      if (a.size() < 2 || !ink::parseValue(a[1], n) || n < 0) {
        error = "ad loadfailures: expected a count";
        return false;
      }
      ads.setLoadFailures(n);
    } else if (a[0] == "state") {
      const auto& o = ads.overlay();
      const char* kind = o.kind == ink::AdvertOverlayState::Kind::Interstitial ? "interstitial"
                         : o.kind == ink::AdvertOverlayState::Kind::Rewarded   ? "rewarded"
                                                                               : "none";
      // An empty placement is printed as a dash, so the seconds keep their place as the third
      // value for whoever reads the line.
      out << "ad = " << kind << ' ' << (o.placement.empty() ? "-" : o.placement) << ' '
          << ink::formatValue(o.secondsLeft) << '\n';
    } else {
      error = "ad: unknown action " + a[0];
      return false;
    }
    return true;
  });
}

}  // namespace game
