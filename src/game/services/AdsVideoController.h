#pragma once
// `AdsVideoController`: the game's one gateway to the advert service. Starts the service,
// keeps an interstitial loaded, shows interstitials and rewarded videos by placement, tells
// the requester how it ended (at the end of the frame, once), routes the rewards of some
// placements to the scene that asked, and reports impressions to analytics. While a full-screen
// advert is up the application is paused under it, as a phone pauses a game in the background.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace ink {
class AdvertService;
struct ImpressionData;
}  // namespace ink

namespace game {

class AdsVideoController : public ink::Behaviour {
 public:
  using Completion = std::function<void(bool)>;

  static inline AdsVideoController* singleton = nullptr;
  // Toast texts (string keys): the failure in the interface language, the gift in the
  // device's language.
  static constexpr const char* kNoAdsToast = "toast.noAds";
  static constexpr const char* kGiftToast = "toast.gift";

  Completion m_OnCompleteShowAd;    // the one pending completion; every request replaces it
  int m_LoadInterstitialCount = 0;  // consecutive failed interstitial loads

  ~AdsVideoController() override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void Update() override { coverWhileShowing(); }
  void LateUpdate() override { coverWhileShowing(); }
  const char* typeName() const override { return "AdsVideoController"; }

  void ShowAdFull(const std::string& placementId, Completion onCompleteShowAd);
  void ShowRewardedVideo(const std::string& placementId, Completion onCompleteShowAd);
  // Reward routed by placement name; no callback.
  static void ShowRewardedVideo(const std::string& place);
  static void RequestInterstitial();

  // Service events.
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdShowFailedEvent(const std::string& error);
  void InterstitialAdLoadFailedEvent(const std::string& source);
  void InterstitialAdClosedEvent();
  void ImpressionSuccessEvent(const ink::ImpressionData* impressionData);

  bool hasPendingCallback() const { return static_cast<bool>(m_OnCompleteShowAd); }
  // Outcome of the last scripted request: -1 none yet, 0 false, 1 true.
  int lastCompletion = -1;

 private:
  ink::AdvertService* service() const;
  void Toast(const std::string& text);
  void InvokeEventAd(bool isComplete);
  // Pauses the application while the service shows a full-screen advert, resumes after.
  void coverWhileShowing();

  ink::SubscriptionId subs_[5] = {};
  bool subscribed_ = false;
};

}  // namespace game
