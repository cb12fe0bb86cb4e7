/*
 * Plays DemoAdvertService through loading, showing, closing and failing, with time fed in by hand.
 * Calls such as ShowInterstitial or close only change state; the events they cause come out of a
 * later update, so the tests call update before they look at the log. A Recorder turns the events
 * into short strings, and overlay() tells what is on screen. Nearly all tests start from the
 * settings of Quick and change only what they need.
 */
#include <gtest/gtest.h>

#include "engine/services/DemoAdvertService.h"

namespace ink {
namespace {

// Records every event the service raises, in order.
struct Recorder {
  std::vector<std::string> log;
  // The handlers capture this, so a Recorder must stay where it is for as long as the service can
  // raise events.
  explicit Recorder(AdvertService& s) {
    auto& e = s.events();
    e.rewarded.subscribe([this](const std::string& p) { log.push_back("rewarded " + p); });
    e.rewardedShowFailed.subscribe([this](const std::string&) { log.push_back("showFailed"); });
    e.interstitialLoadFailed.subscribe([this](const std::string&) { log.push_back("loadFailed"); });
    e.interstitialClosed.subscribe([this] { log.push_back("closed"); });
    // The data pointer may be null, and the revenue in it may be unset. The three results are
    // "impression none", an ending of " -" and an ending of " $".
    e.impression.subscribe([this](const ImpressionData* d) {
      log.push_back(d ? "impression " + d->adUnit + " " + d->adNetwork + (d->revenue ? " $" : " -")
                      : "impression none");
    });
  }
  // Empties the log while returning it, so each check sees only the events since the last one.
  std::vector<std::string> take() { return std::exchange(log, {}); }
};

DemoAdvertSettings Quick() {
  DemoAdvertSettings s;
  s.loadDelaySeconds = 1.0;
  s.interstitialSeconds = 5.0;
  s.rewardedSeconds = 10.0;
  s.impressionNetwork = "house";
  s.impressionRevenue = 0.5;
  return s;
}

// Runs whole frames of 1/60 s. Adding 0.5 rounds to the nearest count, so 0.2 s gives 12 frames
// even if the product falls just under 12.
void Advance(DemoAdvertService& s, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) s.update(1.0f / 60.0f);
}

TEST(DemoAdvertService, InterstitialLoadsAfterItsDelayAndClosesAfterCountdown) {
  DemoAdvertService s(Quick());
  Recorder r(s);
  s.Init("1f2e3d4c");
  s.LoadInterstitial();
  Advance(s, 0.9f);
  EXPECT_FALSE(s.IsInterstitialReady());
  // 0.9 s and 0.2 s together pass the load delay of 1 s.
  Advance(s, 0.2f);
  ASSERT_TRUE(s.IsInterstitialReady());
  s.ShowInterstitial("INT_shop");
  EXPECT_TRUE(r.log.empty());  // nothing fires inside a call
  EXPECT_EQ(s.overlay().kind, AdvertOverlayState::Kind::Interstitial);
  EXPECT_EQ(s.overlay().placement, "INT_shop");
  // Showing uses up the loaded advert; another needs a new load.
  EXPECT_FALSE(s.IsInterstitialReady());
  Advance(s, 2.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"impression interstitial house $"}));
  EXPECT_NEAR(s.overlay().secondsLeft, 3.0f, 0.05f);
  EXPECT_FALSE(s.overlay().canClose);
  // 2.0 + 3.1 = 5.1 s, just past the countdown of 5 s. The advert may now be closed but does not
  // close by itself.
  Advance(s, 3.1f);
  EXPECT_TRUE(s.overlay().canClose);
  EXPECT_TRUE(r.log.empty());  // waits for the player's close
  s.close();
  // An update of zero length delivers the waiting event without moving the clock.
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"closed"}));
  EXPECT_EQ(s.overlay().kind, AdvertOverlayState::Kind::None);
}

TEST(DemoAdvertService, RewardedPaysOnlyWhenWatchedToTheEnd) {
  DemoAdvertService s(Quick());
  Recorder r(s);
  s.Init("1f2e3d4c");
  ASSERT_TRUE(s.IsRewardedVideoAvailable());
  s.ShowRewardedVideo("unlock_health");
  EXPECT_FALSE(s.IsRewardedVideoAvailable());  // one at a time
  Advance(s, 9.9f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"impression rewarded_video house $"}));
  // 9.9 s was just short of the 10 s needed, and 10.1 s is past it. Unlike the interstitial, a
  // rewarded video then leaves the screen on its own.
  Advance(s, 0.2f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"rewarded unlock_health"}));
  EXPECT_EQ(s.overlay().kind, AdvertOverlayState::Kind::None);

  s.ShowRewardedVideo("shop_gold");
  Advance(s, 3.0f);
  s.close();  // skipped: no reward, no event
  // Long enough for the rest of the video to run out, so a reward still pending after the close
  // would show up here.
  Advance(s, 20.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"impression rewarded_video house $"}));

  s.ShowRewardedVideo("win_x2");
  // Ends the video as if it had been watched. No update has run since the show, so the impression
  // and the reward arrive together, in that order.
  s.finish();
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"impression rewarded_video house $", "rewarded win_x2"}));
}

TEST(DemoAdvertService, LoadFailuresComeFirstThenLoadsSucceed) {
  DemoAdvertSettings cfg = Quick();
  cfg.loadFailures = 2;
  // With no delay, each update settles one load attempt, which lets the test count them.
  cfg.loadDelaySeconds = 0.0;
  DemoAdvertService s(cfg);
  Recorder r(s);
  s.Init("1f2e3d4c");
  // Reload from inside the failure handler, as the facade does; the next attempt reports on
  // the following update, never recursively.
  s.events().interstitialLoadFailed.subscribe([&](const std::string&) { s.LoadInterstitial(); });
  s.LoadInterstitial();
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"loadFailed"}));
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"loadFailed"}));
  s.update(0.0f);
  // The recorder does not listen for a successful load, so the log stays empty and readiness is
  // checked directly.
  EXPECT_TRUE(r.take().empty());
  EXPECT_TRUE(s.IsInterstitialReady());
  // The first load plus the two started by the failure handler.
  EXPECT_EQ(s.loadsStarted(), 3);
}

TEST(DemoAdvertService, SwitchesAndFailures) {
  DemoAdvertSettings cfg = Quick();
  cfg.loadDelaySeconds = 0.0;
  DemoAdvertService s(cfg);
  Recorder r(s);
  s.Init("1f2e3d4c");
  s.setRewardedAvailable(false);
  EXPECT_FALSE(s.IsRewardedVideoAvailable());
  s.setRewardedAvailable(true);
  // This failure happens before anything is on screen, so there is no impression. The call to fail
  // below stops a video already showing, so its impression comes first.
  s.setShowFailure(true);
  s.ShowRewardedVideo("reborn");
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"showFailed"}));
  EXPECT_EQ(s.overlay().kind, AdvertOverlayState::Kind::None);
  s.setShowFailure(false);
  s.ShowRewardedVideo("reborn");
  s.fail();
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"impression rewarded_video house $", "showFailed"}));

  // A load that can find no advert must still report its failure, or a caller would wait for it
  // forever.
  s.setInterstitialAvailable(false);
  s.LoadInterstitial();
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"loadFailed"}));
  EXPECT_FALSE(s.IsInterstitialReady());
}

// Showing an advert is what pauses the game, so the advert on screen keeps its clock while
// the application is paused; only a load in flight waits for the resume.
TEST(DemoAdvertService, PauseHoldsALoadButNotTheAdvertOnScreenAndNothingWorksBeforeInit) {
  DemoAdvertService s(Quick());
  Recorder r(s);
  EXPECT_FALSE(s.IsRewardedVideoAvailable());
  // Before Init, a load ends in a failure event instead of being dropped silently.
  s.LoadInterstitial();
  Advance(s, 2.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"loadFailed"}));
  s.Init("1f2e3d4c");
  s.ShowRewardedVideo("back_gift");
  EXPECT_TRUE(s.IsShowingFullScreen());
  s.OnApplicationPause(true);
  Advance(s, 9.9f);
  EXPECT_EQ(s.overlay().kind, AdvertOverlayState::Kind::Rewarded);
  // 10 - 9.9 = 0.1 s left shows that the clock ran on through the pause.
  EXPECT_NEAR(s.overlay().secondsLeft, 0.1f, 1e-3f);
  Advance(s, 0.2f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"impression rewarded_video house $", "rewarded back_gift"}));
  EXPECT_FALSE(s.IsShowingFullScreen());

  s.LoadInterstitial();
  Advance(s, 5.0f);
  EXPECT_FALSE(s.IsInterstitialReady()) << "a load waits while the application is paused";
  s.OnApplicationPause(false);
  // A little over the full delay of 1 s, so the load is ready even if none of the paused time
  // counted.
  Advance(s, 1.05f);
  EXPECT_TRUE(s.IsInterstitialReady());
  s.ShowInterstitial("INT_stage");
  EXPECT_TRUE(s.IsShowingFullScreen());
}

TEST(DemoAdvertService, ImpressionWithoutDataOrRevenue) {
  DemoAdvertSettings cfg = Quick();
  // Without a revenue the impression is still reported, with its network. Turning impressionData
  // off below raises the event with a null pointer instead.
  cfg.impressionRevenue.reset();
  DemoAdvertService s(cfg);
  Recorder r(s);
  s.Init("1f2e3d4c");
  s.ShowRewardedVideo("");
  s.update(0.0f);
  EXPECT_EQ(r.take(), (std::vector<std::string>{"impression rewarded_video house -"}));
  s.close();
  DemoAdvertSettings none = Quick();
  none.impressionData = false;
  DemoAdvertService t(none);
  Recorder rt(t);
  t.Init("1f2e3d4c");
  t.ShowRewardedVideo("");
  t.update(0.0f);
  EXPECT_EQ(rt.take(), (std::vector<std::string>{"impression none"}));
}

}  // namespace
}  // namespace ink
