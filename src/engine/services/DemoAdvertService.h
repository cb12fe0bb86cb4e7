#pragma once
// The desktop advert service: house adverts run by the game itself. An interstitial takes
// `loadDelaySeconds` to load and may be closed after `interstitialSeconds`; a rewarded video
// pays out only when it has run `rewardedSeconds`. Availability, load failures and show
// failures follow the settings and can be switched at run time, so every path of the advert
// facade can be reached by a player, a script and a test. Time advances only through update(),
// with the unscaled frame time (adverts run while the game stands still). The advert on screen
// keeps its clock while the application is paused, since showing it is what pauses the game;
// a pause only holds a load in flight. This class holds the logic and the state an overlay
// draws; it draws nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdvertService.h"
#include "engine/services/Settings.h"

namespace ink {

struct AdvertOverlayState {
  enum class Kind { None, Interstitial, Rewarded };
  Kind kind = Kind::None;
  std::string placement;     // as requested; may be empty
  float secondsLeft = 0.0f;  // countdown shown on the overlay
  bool canClose = false;     // interstitials: the countdown has run out
};

class DemoAdvertService final : public AdvertService {
 public:
  explicit DemoAdvertService(DemoAdvertSettings settings = {});

  void Init(const std::string& appKey) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(const std::string& placement) override;
  void OnApplicationPause(bool paused) override;
  bool IsShowingFullScreen() const override { return overlay_.kind != AdvertOverlayState::Kind::None; }
  std::string PlatformName() const override { return "inkblade_demo"; }

  // Advances loads and countdowns, then delivers the events that became due.
  void update(float seconds);

  // --- Controls for the overlay's buttons, scripts and tests (events follow at update()).
  // Runs what is showing to its end: a rewarded video pays out, an interstitial closes.
  void finish();
  // Closes what is showing now: an interstitial reports closed; a rewarded video ends unpaid.
  void close();
  // Makes the current attempt fail: a rewarded video fails to show, a load in flight fails.
  void fail();
  void setInterstitialAvailable(bool on) { settings_.interstitialAvailable = on; }
  void setRewardedAvailable(bool on) { settings_.rewardedAvailable = on; }
  void setLoadFailures(int count) { settings_.loadFailures = count; }
  void setShowFailure(bool on) { settings_.showFailure = on; }

  const AdvertOverlayState& overlay() const { return overlay_; }
  bool initialised() const { return initialised_; }
  bool loading() const { return loading_; }
  bool paused() const { return paused_; }
  int loadsStarted() const { return loadsStarted_; }
  const DemoAdvertSettings& settings() const { return settings_; }

 private:
  void later(std::function<void()> event) { due_.push_back(std::move(event)); }
  void finishLoad(bool forcedFailure);
  void impressionFor(const char* adUnit);
  void endOverlay() { overlay_ = {}; }

  DemoAdvertSettings settings_;
  AdvertOverlayState overlay_;
  bool initialised_ = false;
  bool loading_ = false;
  bool ready_ = false;
  bool paused_ = false;
  float loadLeft_ = 0.0f;
  int loadsStarted_ = 0;
  std::vector<std::function<void()>> due_;
};

}  // namespace ink
