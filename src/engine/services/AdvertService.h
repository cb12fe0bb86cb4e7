#pragma once
// The advert mediation service the game's advert facade talks to. Events arrive on the main
// thread, never inside the call that caused them. A real SDK plugs in behind this interface;
// the desktop build uses DemoAdvertService.
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace ink {

struct ImpressionData {
  std::string adNetwork;          // network that served the impression
  std::string adUnit;             // "interstitial", "rewarded_video" or "banner"
  std::string instanceName;       // the ad instance within the unit
  std::optional<double> revenue;  // USD; empty when the network reports none
};

struct AdvertEvents {
  Event<const std::string&> rewarded;                // placement: the reward is granted
  Event<const std::string&> rewardedShowFailed;      // error text
  Event<const std::string&> interstitialLoadFailed;  // source of the failure
  Event<> interstitialClosed;
  Event<const ImpressionData*> impression;  // nullptr when the impression carries no data
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Init(const std::string& appKey) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  // An empty placement shows without one.
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  // An interstitial or a rewarded video covers the screen now (the game pauses under it).
  virtual bool IsShowingFullScreen() const = 0;
  // The service's name as analytics reports it.
  virtual std::string PlatformName() const = 0;

  AdvertEvents& events() { return events_; }

 private:
  AdvertEvents events_;
};

}  // namespace ink
