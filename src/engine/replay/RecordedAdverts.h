#pragma once
// The advert service as a recording sees it: while recording it passes every call to the real
// service and notes each outcome (the ready answers when they change, every event) with its
// step; while replaying it shows nothing and gives the recorded answers and events back on
// the same steps, so a replay never shows an advert and ends the same way.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/replay/ReplayFile.h"
#include "engine/services/AdvertService.h"

namespace ink {

class World;

class RecordedAdverts final : public AdvertService {
 public:
  // Recording: `inner` serves, `note` receives each outcome.
  RecordedAdverts(World& world, AdvertService& inner, std::function<void(const ReplayAdvert&)> note);
  // Replaying the recorded outcomes (in file order).
  RecordedAdverts(World& world, std::vector<ReplayAdvert> recorded, std::string platformName);
  ~RecordedAdverts() override;

  void Init(const std::string& appKey) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(const std::string& placement) override;
  void OnApplicationPause(bool paused) override;
  bool IsShowingFullScreen() const override;
  std::string PlatformName() const override { return platformName_; }

  // Replaying: raises the events recorded on this step (the step hook calls it, where the
  // real service raises its own).
  void raiseDue();

 private:
  bool answer(const char* event, bool live) const;
  World& world_;
  AdvertService* inner_ = nullptr;
  std::function<void(const ReplayAdvert&)> note_;
  std::vector<ReplayAdvert> recorded_;
  std::string platformName_;
  size_t next_ = 0;                                  // replaying: the first event not yet raised
  mutable std::map<std::string, bool> lastAnswers_;  // recording: the last answer noted per query
  mutable std::map<std::string, uint64_t> queries_;  // queries asked so far, per kind
  std::vector<uint64_t> subscriptions_;
};

}  // namespace ink
