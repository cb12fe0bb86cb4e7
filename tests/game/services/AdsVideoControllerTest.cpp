/*
 * Drives the controller for rewarded videos and interstitials in a bare world, against a demo
 * advert service and a fake platform and analytics that record what reaches them. A world step
 * updates the adverts by one fixed step and then runs the behaviours, so the tests step the world
 * between a request and its outcome. A rewarded request has two forms: one with a callback, which
 * gets the answer itself, and one with a placement alone, whose reward goes to a receiver in the
 * scene. The outcome is read from callback lists, receiver counters, load counts and drained
 * toasts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Toast.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/DemoAdvertService.h"
#include "engine/services/Settings.h"
#include "game/services/AdRewardReceivers.h"
#include "game/services/AdsController.h"
#include "game/services/AdsVideoController.h"
#include "game/text/StringTable.h"

namespace game {
namespace {

// The language and the awake flag are plain fields, so a test can change the one and read the
// other at any moment.
struct FakePlatform : ink::Platform {
  std::string language = "en";
  bool awake = false;
  bool openUrl(const std::string&) override { return true; }
  std::string systemLanguage() const override { return language; }
  void keepScreenAwake(bool a) override { awake = a; }
  std::string dataDir() const override { return ""; }
};

// Keeps the events in the order they were logged, with their parameters, so a test can compare a
// whole event and not just its name.
struct RecordingAnalytics : ink::AnalyticsService {
  std::vector<std::pair<std::string, ink::AnalyticsParams>> events;
  void LogEvent(const std::string& name, const ink::AnalyticsParams& p) override { events.emplace_back(name, p); }
};

// Stand-ins for the scenes' controllers that take routed rewards.
struct FakeStage : ink::Behaviour, X2RewardReceiver {
  int calls = 0;
  void X2RewardSuccessful() override { ++calls; }
};
// Each receiver counts for itself, so a reward sent to the wrong one shows as one count too low
// and another too high.
struct FakeShop : ink::Behaviour, GoldVideoReceiver {
  int calls = 0;
  void WatchVideoGoldSuccess() override { ++calls; }
};
struct FakeMap : ink::Behaviour, GiftVideoReceiver {
  int calls = 0;
  void WatchvideoGiftSuccess() override { ++calls; }
};

class AdsVideoControllerTest : public ::testing::Test {
 protected:
  AdsVideoControllerTest() : ads(Knobs()) {
    // The services go in before the controller exists, because its first frame already starts the
    // adverts and keeps the screen awake.
    world.setService<ink::AdvertService>(&ads);
    world.setService<ink::ToastService>(&toast);
    world.setService<ink::Platform>(&platform);
    world.setService<ink::AnalyticsService>(&analytics);
    world.setService<ink::Settings>(&settings);
    // The advert service runs before the behaviours each step, as in the game.
    world.addStepHook(ink::StepPhase::BeforeUpdate, [this](ink::World&) { ads.update(ink::GameTime::kFixedStep); });
    controller = &world.create("AdsVideoController").AddComponent<AdsVideoController>();
    world.step();  // first frame: the first interstitial load starts
  }
  // Static, since it runs to build `ads` while the fixture is still being constructed. With no
  // load delay and one-second adverts a test needs few steps.
  static ink::DemoAdvertSettings Knobs() {
    ink::DemoAdvertSettings k;
    k.loadDelaySeconds = 0.0;
    k.rewardedSeconds = 1.0;
    k.interstitialSeconds = 1.0;
    return k;
  }
  // Steps until `pred` holds (bounded).
  template <class P>
  void StepUntil(P pred, int maxSteps = 600) {
    // The condition is tested before each step, so one that already holds costs no step. Running
    // out of steps is silent: the expectation after the call has to catch it.
    for (int i = 0; i < maxSteps && !pred(); ++i) world.step();
  }
  // Plays the queue out in half-second ticks, at most 100 of them, and lists the texts in the
  // order shown. A text seen on several ticks is listed once, so two equal toasts in a row also
  // count as one.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (int i = 0; i < 100 && (!toast.current().empty() || toast.queued() > 0); ++i) {
      if (!toast.current().empty() && (out.empty() || out.back() != toast.current())) out.push_back(toast.current());
      toast.update(0.5f);
    }
    return out;
  }

  ink::World world;
  ink::DemoAdvertService ads;
  ink::ToastService toast;
  FakePlatform platform;
  RecordingAnalytics analytics;
  ink::Settings settings;
  AdsVideoController* controller = nullptr;
};

TEST_F(AdsVideoControllerTest, StartsTheServiceAndKeepsAnInterstitialLoaded) {
  EXPECT_EQ(AdsVideoController::singleton, controller);
  EXPECT_TRUE(ads.initialised());
  EXPECT_TRUE(platform.awake);
  EXPECT_TRUE(controller->gameObject().surviveSceneLoad());
  // The adverts update ahead of the behaviours, so the load begun in the fixture's step gets its
  // first update after that only here.
  world.step();
  EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(AdsVideoControllerTest, NoVideoCompletesFalseOnceAtEndOfFrameWithoutToast) {
  ads.setRewardedAvailable(false);
  std::vector<bool> calls;
  struct Requester : ink::Behaviour {
    std::vector<bool>* calls;
    bool asked = false;
    // Starts at a value the list cannot have, so the 0 expected below also proves that the request
    // was made.
    size_t seenInFrame = 99;
    void Update() override {
      if (asked) return;
      // Set before the request, so later frames do not ask again and a second answer could only
      // come from the first request.
      asked = true;
      AdsVideoController::singleton->ShowRewardedVideo("unlock_weapon", [this](bool ok) { calls->push_back(ok); });
      seenInFrame = calls->size();  // nothing yet: the answer waits for the end of the frame
    }
  };
  auto& r = world.create("r").AddComponent<Requester>();
  r.calls = &calls;
  world.step();  // Start
  world.step();  // Update asks; the end of this frame answers
  EXPECT_EQ(r.seenInFrame, 0u);
  EXPECT_EQ(calls, (std::vector<bool>{false}));
  for (int i = 0; i < 10; ++i) world.step();
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(controller->hasPendingCallback());
}

// All three receivers are present on purpose: a request with a callback must leave them alone,
// even though the reward was earned.
TEST_F(AdsVideoControllerTest, WatchedVideoCompletesTrueWithToastAndRoutesNothing) {
  auto& stage = world.create("stage").AddComponent<FakeStage>();
  auto& shop = world.create("shop").AddComponent<FakeShop>();
  auto& map = world.create("map").AddComponent<FakeMap>();
  std::vector<bool> calls;
  controller->ShowRewardedVideo("unlock_health", [&](bool ok) { calls.push_back(ok); });
  EXPECT_EQ(ads.overlay().kind, ink::AdvertOverlayState::Kind::Rewarded);
  EXPECT_EQ(ads.overlay().placement, "unlock_health");
  // Nothing ends this video by hand; it runs its full second. The ten steps after it would expose
  // a second answer or a late routed reward.
  StepUntil([&] { return !calls.empty(); });
  for (int i = 0; i < 10; ++i) world.step();
  EXPECT_EQ(calls, (std::vector<bool>{true}));
  EXPECT_EQ(Toasts(), (std::vector<std::string>{StringTable::text(AdsVideoController::kGiftToast, Language::English)}));
  EXPECT_EQ(stage.calls + shop.calls + map.calls, 0);
}

TEST_F(AdsVideoControllerTest, GiftToastSpeaksVietnameseOnAVietnameseDevice) {
  // Changed after the controller's first frame, so the toast's language has to be looked up later
  // than that.
  platform.language = "vi";
  bool done = false;
  controller->ShowRewardedVideo("unlock_health", [&](bool) { done = true; });
  ads.finish();
  StepUntil([&] { return done; });
  EXPECT_EQ(Toasts(),
            (std::vector<std::string>{StringTable::text(AdsVideoController::kGiftToast, Language::Vietnamese)}));
}

TEST_F(AdsVideoControllerTest, BackGiftWithCallbackInGameplayGrantsOnceAndRoutesNowhere) {
  auto& stage = world.create("stage").AddComponent<FakeStage>();  // gameplay scene: no map
  int grants = 0;
  // Adds 1 for true and 0 for false, so the total counts granted rewards, not answers.
  controller->ShowRewardedVideo("back_gift", [&](bool ok) { grants += ok; });
  ads.finish();
  for (int i = 0; i < 20; ++i) world.step();
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(stage.calls, 0);
}

TEST_F(AdsVideoControllerTest, RoutedRewardsReachTheReceiverOfTheirPlacement) {
  auto& stage = world.create("stage").AddComponent<FakeStage>();
  auto& shop = world.create("shop").AddComponent<FakeShop>();
  auto& map = world.create("map").AddComponent<FakeMap>();
  world.step();
  struct Case {
    const char* place;
    int stage, shop, map;
  };
  // The numbers are running totals, not gains per request. The three gold placements take the shop
  // from 0 to 3, then main_gift and back_gift take the map to 2 with the shop still at 3. The last
  // row repeats the one before it: reborn without a callback reaches none of the three.
  for (Case c :
       {Case{"win_x2", 1, 0, 0}, Case{"shop_gold", 1, 1, 0}, Case{"gold_weapon", 1, 2, 0}, Case{"gold_item", 1, 3, 0},
        Case{"main_gift", 1, 3, 1}, Case{"back_gift", 1, 3, 2}, Case{"reborn", 1, 3, 2}}) {
    AdsVideoController::ShowRewardedVideo(std::string(c.place));
    ads.finish();
    world.step();  // routed at the moment the reward is reported, not deferred
    EXPECT_EQ(stage.calls, c.stage) << c.place;
    EXPECT_EQ(shop.calls, c.shop) << c.place;
    EXPECT_EQ(map.calls, c.map) << c.place;
  }
  // A receiver that is not in the scene (inactive) gets nothing.
  map.gameObject().SetActive(false);
  AdsVideoController::ShowRewardedVideo(std::string("main_gift"));
  ads.finish();
  world.step();
  // Still the 2 left by back_gift in the loop.
  EXPECT_EQ(map.calls, 2);
}

TEST_F(AdsVideoControllerTest, SkippedVideoThenGoldVideoGrantsOnlyTheGold) {
  auto& shop = world.create("shop").AddComponent<FakeShop>();
  int skippedCalls = 0;
  controller->ShowRewardedVideo("unlock_weapon", [&](bool) { ++skippedCalls; });
  for (int i = 0; i < 10; ++i) world.step();
  ads.close();  // closed early: no reward
  for (int i = 0; i < 10; ++i) world.step();
  EXPECT_TRUE(controller->hasPendingCallback());  // dropped by the next request
  AdsVideoController::ShowRewardedVideo(std::string("shop_gold"));
  // Checked before the gold video has played: the new request itself drops the old callback, so
  // the coming reward cannot be answered to the skipped one.
  EXPECT_FALSE(controller->hasPendingCallback());
  StepUntil([&] { return shop.calls > 0; });
  for (int i = 0; i < 10; ++i) world.step();
  EXPECT_EQ(shop.calls, 1);
  EXPECT_EQ(skippedCalls, 0);
}

// Unlike the callback form, which answers false and shows no toast, this form has nobody to answer
// and tells the player. The toast is there as soon as the call returns, without a step.
TEST_F(AdsVideoControllerTest, StaticRequestWithoutVideoShowsTheToast) {
  ads.setRewardedAvailable(false);
  AdsVideoController::ShowRewardedVideo(std::string("shop_gold"));
  EXPECT_EQ(Toasts(),
            (std::vector<std::string>{StringTable::text(AdsVideoController::kNoAdsToast, Language::English)}));
}

// Here a video is available but showing it fails. That gives a toast and no answer at all, not
// even false, so a requester cannot count on being called back.
TEST_F(AdsVideoControllerTest, FailedShowToastsAndNeverCallsBack) {
  ads.setShowFailure(true);
  int calls = 0;
  controller->ShowRewardedVideo("reborn", [&](bool) { ++calls; });
  for (int i = 0; i < 10; ++i) world.step();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Toasts(),
            (std::vector<std::string>{StringTable::text(AdsVideoController::kNoAdsToast, Language::English)}));
}

TEST_F(AdsVideoControllerTest, FourFailedLoadsCauseExactlyThreeReloads) {
  world.step();
  ASSERT_TRUE(ads.IsInterstitialReady());
  controller->ShowAdFull("INT_shop", nullptr);  // use up the loaded one
  ads.setInterstitialAvailable(false);
  ads.finish();  // closing loads the next one, which fails
  // Read after the advert was closed, yet the load that follows the close is in the difference
  // below, so that load starts in a later step.
  int before = ads.loadsStarted();
  // Far more steps than four loads need, so a retry without end would show. The first three
  // failures each start another load; the fourth starts none and leaves the counter at 0.
  for (int i = 0; i < 30; ++i) world.step();
  EXPECT_EQ(ads.loadsStarted() - before, 1 + 3);  // the load after the close, then three retries
  EXPECT_EQ(controller->m_LoadInterstitialCount, 0);
  // The fourth reload waits for the next show request.
  controller->ShowAdFull("INT_finish_stage", nullptr);
  // The four loads above and one more, started inside the call since no step lies between.
  EXPECT_EQ(ads.loadsStarted() - before, 5);
}

TEST_F(AdsVideoControllerTest, InterstitialCompletesTrueAfterCloseAndLoadsTheNext) {
  world.step();
  ASSERT_TRUE(ads.IsInterstitialReady());
  int loads = ads.loadsStarted();
  std::vector<bool> calls;
  controller->ShowAdFull("INT_gameplay", [&](bool ok) { calls.push_back(ok); });
  EXPECT_EQ(ads.overlay().kind, ink::AdvertOverlayState::Kind::Interstitial);
  // An interstitial answers when it is closed, not when it has run its time, so the list must
  // still be empty once closing is allowed.
  StepUntil([&] { return ads.overlay().canClose; });
  EXPECT_TRUE(calls.empty());
  ads.close();
  world.step();
  EXPECT_EQ(calls, (std::vector<bool>{true}));
  EXPECT_EQ(ads.loadsStarted(), loads + 1);
  // None ready: nothing shown, no callback, a load starts.
  ads.setInterstitialAvailable(false);
  // Lets the load started by the close fail and its retries run out. Otherwise they could add to
  // the count taken below, which must grow by exactly one.
  for (int i = 0; i < 30; ++i) world.step();
  calls.clear();
  int l2 = ads.loadsStarted();
  controller->ShowAdFull("INT_gameplay", [&](bool ok) { calls.push_back(ok); });
  EXPECT_EQ(ads.overlay().kind, ink::AdvertOverlayState::Kind::None);
  EXPECT_EQ(ads.loadsStarted(), l2 + 1);
  for (int i = 0; i < 10; ++i) world.step();
  EXPECT_TRUE(calls.empty());
}

TEST_F(AdsVideoControllerTest, ImpressionEventsByAdUnit) {
  struct Case {
    const char* unit;
    const char* event;
  };
  for (Case c : {Case{"banner", "ad_impression_banner"}, Case{"interstitial", "ad_impression_interstitial"},
                 Case{"rewarded_video", "ad_impression_rewarded"}, Case{"native", nullptr}}) {
    analytics.events.clear();
    ink::ImpressionData d{"net", c.unit, "inst", 0.0125};
    // Raised directly on the service's events and handled before the call returns, so no step is
    // needed.
    ads.events().impression.raise(&d);
    if (!c.event) {
      EXPECT_TRUE(analytics.events.empty()) << c.unit;
      continue;
    }
    ASSERT_EQ(analytics.events.size(), 1u) << c.unit;
    EXPECT_EQ(analytics.events[0].first, c.event);
    ink::AnalyticsParams expected = {{"ad_platform", ads.PlatformName()},
                                     {"ad_source", "net"},
                                     {"ad_unit_name", c.unit},
                                     {"ad_format", "inst"},
                                     {"currency", "USD"},
                                     {"value", "0.0125"}};
    EXPECT_EQ(analytics.events[0].second, expected);
  }
  analytics.events.clear();
  ads.events().impression.raise(nullptr);
  ink::ImpressionData noRevenue{"net", "banner", "inst", std::nullopt};
  ads.events().impression.raise(&noRevenue);
  // One event from two raises: the null impression logs nothing, while one without revenue is
  // still logged.
  ASSERT_EQ(analytics.events.size(), 1u);
  // Index 5 is the "value" pair, the last in the list above, so the order of the parameters
  // matters here.
  EXPECT_EQ(analytics.events[0].second[5].second, "");
}

TEST_F(AdsVideoControllerTest, SecondCopyDestroysItselfAndDisabledControllerHearsNothing) {
  world.create("copy").AddComponent<AdsVideoController>();
  world.step();
  EXPECT_EQ(world.findObjectsOfType<AdsVideoController>().size(), 1u);
  EXPECT_EQ(AdsVideoController::singleton, controller);
  // The failure counter serves as a sign of listening: it stays at 0 while the object is inactive
  // and goes to 1 on the same event once it is active again.
  controller->gameObject().SetActive(false);
  controller->m_LoadInterstitialCount = 0;
  ads.events().interstitialLoadFailed.raise("x");
  EXPECT_EQ(controller->m_LoadInterstitialCount, 0);
  controller->gameObject().SetActive(true);
  ads.events().interstitialLoadFailed.raise("x");
  EXPECT_EQ(controller->m_LoadInterstitialCount, 1);
}

TEST_F(AdsVideoControllerTest, PauseIsPassedOn) {
  // The pause reaches the adverts within the broadcast itself, before any step.
  world.broadcastApplicationPause(true);
  EXPECT_TRUE(ads.paused());
  world.broadcastApplicationPause(false);
  EXPECT_FALSE(ads.paused());
  AdsController legacy;  // does nothing, by design
  legacy.ShowAds();
}

}  // namespace
}  // namespace game
