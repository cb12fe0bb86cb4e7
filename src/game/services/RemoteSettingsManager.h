#pragma once
// `RemoteSettingsManager`: fetches the two advert-tuning numbers from the remote settings
// service once per start. Both read 0 until a fetch has been activated, so a start without
// network shows neither feature. Every step continues on the main thread.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class RemoteSettingsManager : public ink::Behaviour {
 public:
  enum class State { NotStarted, DependencyChecked, DefaultsSet, Fetching, Activated, Stopped };

  static inline RemoteSettingsManager* singleton = nullptr;
  static constexpr const char* key_ab_interstitial_ad = "Android_INT_1511";
  static constexpr const char* key_ab_interstitial_ad_19_01 = "Android_INT_1701";

  // 2: next-stage button and the gift panel after wins; anything else: neither.
  int ab_interstitial_ad() const { return ab_interstitial_ad_; }
  // 1..3: in-stage advert notice every 60 - 15 * (value - 1) seconds; 4+: 60; 0 or less: none.
  int ab_interstitial_ad_19_01() const { return ab_interstitial_ad_19_01_; }
  State state() const { return state_; }

  // Seconds between in-stage advert notices for a value of `ab_interstitial_ad_19_01`;
  // 0 means no notice.
  static constexpr int InStageAdvertPeriodSeconds(int value) {
    return value <= 0 ? 0 : value >= 4 ? 60 : 60 - 15 * (value - 1);
  }
  // Whether wins offer the next-stage button and the gift panel.
  static constexpr bool NextStageButtonShown(int abInterstitialAd) { return abInterstitialAd == 2; }

  ~RemoteSettingsManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  const char* typeName() const override { return "RemoteSettingsManager"; }

  void FetchDataAsync();
  void FetchComplete();
  // Push-messaging registration token; the game has no use for it.
  void OnTokenReceived(const void* /*sender*/, const std::string& /*token*/) {}

 private:
  int ab_interstitial_ad_ = 0;
  int ab_interstitial_ad_19_01_ = 0;
  State state_ = State::NotStarted;
  // Continuations check it: the service may answer after this object is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
