/*
 * Runs real engine steps against a demo advert service and checks the overlay drawn over the game:
 * countdowns, closing, rewards, blocked input, script control and layering. Every test builds an
 * AdvertGame, which resets the static game state, starts the services, loads the first scene and
 * waits until an advert is loaded. A test then asks the controller for an advert, steps the engine
 * so the overlay picks up the service's state, and drives it with taps, bound keys or script
 * lines. Results are read from the service, the overlay and two independent counters, one for
 * clicks on the HUD button and one for reward events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/script/ScriptRunner.h"
#include "game/controls/ControlActions.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AdvertOverlay.h"
#include "game/services/GameServices.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

using Kind = ink::AdvertOverlayState::Kind;

// A screen-wide HUD button under the advert, pressed by a finger or by the Attack key.
void BuildHud(ink::World& w) {
  ink::GameObject& hud = w.create("Hud");
  hud.AddComponent<ink::ScreenSpace>();
  ink::GameObject& b = w.create("BtnUnder", &hud);
  // The collider is centred on its object, so 1280x720 placed at (640, 360) spans 0..1280 by
  // 0..720 and a touch anywhere on that screen would reach the button.
  b.setLocalPosition({640, 360});
  b.AddComponent<ink::TouchCollider>(ink::Vec2{1280, 720});
  b.AddComponent<ink::Button>();
}

// The game as it starts: shipped settings (loads take 1 s, an interstitial can be closed after
// 2 s, a rewarded video pays after 5 s), the persistent singletons of the first scene and a
// HUD that every scene builds.
struct AdvertGame {
  AdvertGame() {
    // GameManager's values are static and outlive a test, so they are reset both here and in the
    // destructor.
    GameManager::ResetToInitialValues();
    services = std::make_unique<GameServices>(engine, "");
    RegisterServiceBindings(engine);
    engine.world.registerScene("First", [](ink::World& w) {
      CreateServiceSingletons(w);
      BuildHud(w);
    });
    // This scene builds no singletons: whatever advert objects exist after switching to it must
    // have survived from the first scene.
    engine.world.registerScene("Second", BuildHud);
    engine.world.loadSceneNow("First");
    bindAttack();
    // The handler belongs to this one button object, so it can only be set once the scene is
    // loaded, and a test that loads another scene has to set it again.
    under()->GetComponent<ink::Button>()->onClick = [this] { ++underClicks; };
    // Counts the service's own reward event, separately from the completion callback given to the
    // controller, so a payment can be checked on both paths.
    subs = ads().events().rewarded.subscribe([this](const std::string&) { ++rewards; });
    seconds(1.1f);  // the first interstitial has loaded
  }
  ~AdvertGame() {
    // The handler captures this fixture, so it is removed before the world shuts down and the
    // members go away.
    ads().events().rewarded.unsubscribe(subs);
    engine.world.shutdown();
    GameManager::ResetToInitialValues();
  }
  void bindAttack() { engine.actions.bind(GameAction::Attack, "BtnUnder"); }
  void seconds(float s) {
    // Turns seconds into whole fixed steps. Rounding, not truncating, keeps a quotient such as
    // 65.9999 from losing a step: at 60 steps a second, 1.1 s is 66 steps.
    for (int n = static_cast<int>(std::lround(s / ink::GameTime::kFixedStep)); n > 0; --n) engine.step();
  }
  ink::DemoAdvertService& ads() { return *services->adverts; }
  AdsVideoController& controller() { return *AdsVideoController::singleton; }
  AdvertOverlay& overlay() { return *engine.world.find("AdsVideoController")->GetComponent<AdvertOverlay>(); }
  ink::GameObject* under() { return engine.world.find("BtnUnder"); }
  // A real finger on the centre of an object, held for one step.
  ink::GameObject* tap(const std::string& name) {
    ink::GameObject* obj = engine.world.find(name);
    if (!obj) return nullptr;
    ink::Vec2 px;
    engine.touch.centerPixel(*obj, px);
    // The pick is made before the press because the click may remove the object. It returns
    // whatever is topmost at that pixel, which need not be the named object; tests use that to see
    // who blocks whom. A tap costs two engine steps, so it also moves the advert's clock.
    ink::GameObject* hit = engine.touch.pick(px);
    engine.touch.fingerDown(0, px);
    engine.step();
    engine.touch.fingerUp(0, px);
    engine.world.flushPending();
    engine.step();
    return hit;
  }

  // Declared before the services, which are built from it; members are destroyed in reverse order,
  // so the engine outlives them.
  ink::Engine engine;
  std::unique_ptr<GameServices> services;
  int underClicks = 0;
  int rewards = 0;
  // Kept only so that the destructor can remove the reward handler.
  ink::SubscriptionId subs{};
};

// Adverts run on real time: the same flows at a standing, a normal and a fast game.
class AdvertOverlayTimeScale : public ::testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Scales, AdvertOverlayTimeScale, ::testing::Values(0.0f, 1.0f, 1.3f));

TEST_P(AdvertOverlayTimeScale, InterstitialCountsDownAndClosesOnlyOnceAllowed) {
  AdvertGame g;
  g.engine.world.time().timeScale = GetParam();
  int completions = 0;
  // Success adds 1 and failure adds 100, so a final value of 1 proves exactly one successful call;
  // one of each would give 101.
  g.controller().ShowAdFull("INT_shop", [&](bool ok) { completions += ok ? 1 : 100; });
  g.engine.step();
  ASSERT_EQ(g.overlay().shownKind(), Kind::Interstitial);
  EXPECT_TRUE(g.engine.world.find("AdInterstitial"));
  EXPECT_FALSE(g.engine.world.find("AdRewarded"));
  EXPECT_EQ(g.overlay().countdownText(), "Ad closes in 2");
  EXPECT_FALSE(g.overlay().closeEnabled());

  // About 1.5 s of the 2 s remain, and the text still reads 2 because part seconds are rounded up.
  g.seconds(0.5f);
  EXPECT_EQ(g.overlay().countdownText(), "Ad closes in 2");
  g.tap(AdvertOverlay::kCloseName);  // still locked: the finger lands on the blocker
  EXPECT_EQ(g.ads().overlay().kind, Kind::Interstitial);
  EXPECT_EQ(g.overlay().countdownText(), "Ad closes in 2");

  // With the half second and the tap before it, this passes the 2 s limit by a few steps.
  g.seconds(1.5f);
  EXPECT_EQ(g.overlay().countdownText(), "");
  EXPECT_TRUE(g.overlay().closeEnabled());
  // Looked up before the tap: closing removes the button. Arguments of one EXPECT_EQ may be
  // evaluated in either order, so the tap and the look-up are separate statements.
  ink::GameObject* close = g.engine.world.find(AdvertOverlay::kCloseName);
  ASSERT_NE(close, nullptr);
  ink::GameObject* closeHit = g.tap(AdvertOverlay::kCloseName);
  // Only the addresses are compared, since the object behind them may already be gone.
  EXPECT_EQ(closeHit, close);
  g.engine.step();
  EXPECT_EQ(g.ads().overlay().kind, Kind::None);
  EXPECT_FALSE(g.overlay().showing());
  EXPECT_FALSE(g.engine.world.find(AdvertOverlay::kRootName));
  EXPECT_EQ(completions, 1);
}

TEST_P(AdvertOverlayTimeScale, RewardedWatchedToTheEndPaysOnce) {
  AdvertGame g;
  g.engine.world.time().timeScale = GetParam();
  int granted = 0, refused = 0;
  g.controller().ShowRewardedVideo("unlock_health", [&](bool ok) { (ok ? granted : refused)++; });
  g.engine.step();
  ASSERT_EQ(g.overlay().shownKind(), Kind::Rewarded);
  EXPECT_TRUE(g.overlay().closeEnabled());  // a video may be left at any time, unpaid
  // The component pointer is kept across steps and last read while the video is still up; it must
  // not be used once the overlay has closed.
  auto* seconds = g.engine.world.find("AdSecondsLeft")->GetComponent<ink::TextMesh>();
  EXPECT_EQ(seconds->text, "Reward in 5 s");
  // The footage plays at real speed whatever the game's pace.
  auto* hero = g.engine.world.find("Hero")->GetComponent<ink::anim::SkeletonAnimation>();
  g.engine.step();
  // Measures the track over exactly one step. With a time scale of 0 it would not move at all if
  // it followed game time.
  float before = hero->animator().trackTime();
  g.engine.step();
  EXPECT_NEAR(hero->animator().trackTime() - before, ink::GameTime::kFixedStep, 1e-4f);

  // The two steps spent measuring the footage are subtracted, so 2 of the 5 seconds have passed: 3
  // s are left and progress is 2 / 5 = 0.4.
  g.seconds(2.0f - 2 * ink::GameTime::kFixedStep);
  EXPECT_EQ(seconds->text, "Reward in 3 s");
  EXPECT_NEAR(g.overlay().progress(), 0.4f, 0.01f);
  EXPECT_EQ(g.rewards, 0);

  // Brings the total to about 5.5 s, past the 5 s at which the video pays.
  g.seconds(3.5f);
  EXPECT_FALSE(g.overlay().showing());
  // Further time after the payment gives a second reward or callback the chance to show up in the
  // counters.
  g.seconds(2.0f);
  EXPECT_EQ(g.rewards, 1);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(refused, 0);
}

TEST(AdvertOverlay, ClosingAVideoEarlyAsksAndPaysNothing) {
  AdvertGame g;
  int completions = 0;
  // Counts calls with either result, so the zero expected at the end means the callback is not
  // even told of a refusal.
  g.controller().ShowRewardedVideo("unlock_weapon", [&](bool) { ++completions; });
  g.seconds(2.0f);

  g.tap(AdvertOverlay::kCloseName);
  ASSERT_TRUE(g.overlay().confirmOpen());
  EXPECT_FALSE(g.overlay().closeEnabled());  // under the dialog
  g.tap(AdvertOverlay::kKeepWatchingName);
  EXPECT_FALSE(g.overlay().confirmOpen());
  EXPECT_EQ(g.ads().overlay().kind, Kind::Rewarded);

  g.tap(AdvertOverlay::kCloseName);
  g.tap(AdvertOverlay::kConfirmCloseName);
  EXPECT_EQ(g.ads().overlay().kind, Kind::None);
  EXPECT_FALSE(g.overlay().showing());
  // Four times the length of the whole video, so a countdown still running behind the closed
  // overlay would have paid by now.
  g.seconds(20.0f);
  EXPECT_EQ(g.rewards, 0);
  EXPECT_EQ(completions, 0);
}

TEST(AdvertOverlay, NothingUnderneathCanBePressedWhileItShows) {
  AdvertGame g;
  ink::GameObject* touched = nullptr;
  g.engine.touch.touchDown.subscribe([&](ink::GameObject* o) { touched = o; });
  // A control tap with no advert up: it shows that the button does react, which gives the later
  // unchanged click counts their meaning.
  ink::GameObject* hit = g.tap("BtnUnder");
  EXPECT_EQ(hit, g.under());
  EXPECT_EQ(g.underClicks, 1);

  AdsVideoController::ShowRewardedVideo("shop_gold");
  g.engine.step();
  ASSERT_TRUE(g.overlay().showing());
  // The same pointer is compared again after the scene change, so the blocker must be the
  // surviving object and not a rebuilt one.
  ink::GameObject* blocker = g.engine.world.find(AdvertOverlay::kRootName);
  EXPECT_EQ(g.tap("BtnUnder"), blocker);
  EXPECT_EQ(touched, blocker);
  EXPECT_FALSE(g.engine.actions.press(GameAction::Attack));
  EXPECT_EQ(g.underClicks, 1);

  // A scene loaded under the advert is blocked too and gets its own bindings back afterwards.
  g.engine.world.loadScene("Second");
  g.engine.step();
  g.under()->GetComponent<ink::Button>()->onClick = [&] { ++g.underClicks; };
  // The new scene binds its key while the advert is up. The overlay has to hold this binding back,
  // then restore it when the advert ends.
  g.bindAttack();
  g.engine.step();
  ASSERT_TRUE(g.overlay().showing());
  EXPECT_EQ(g.tap("BtnUnder"), blocker);
  EXPECT_FALSE(g.engine.actions.press(GameAction::Attack));
  EXPECT_EQ(g.underClicks, 1);

  g.ads().finish();
  g.engine.step();
  EXPECT_FALSE(g.overlay().showing());
  EXPECT_EQ(g.engine.actions.target(GameAction::Attack), "BtnUnder");
  EXPECT_TRUE(g.engine.actions.press(GameAction::Attack));
  g.engine.actions.release(GameAction::Attack);
  // One click from the control tap and one from the Attack key; the tap that follows makes it
  // three.
  EXPECT_EQ(g.underClicks, 2);
  hit = g.tap("BtnUnder");
  EXPECT_EQ(hit, g.under());
  EXPECT_EQ(g.underClicks, 3);
}

TEST(AdvertOverlay, BackKeyClosesAnInterstitialOnceAllowedAndAsksBeforeLeavingAVideo) {
  AdvertGame g;
  g.controller().ShowRewardedVideo("unlock_weapon", nullptr);
  g.engine.step();
  // Returns whether the press was accepted. The key is released and a step is run in either case,
  // so each call is a complete press that the overlay has reacted to.
  auto back = [&] {
    bool pressed = g.engine.actions.press(GameAction::Back);
    g.engine.actions.release(GameAction::Back);
    g.engine.step();
    return pressed;
  };
  EXPECT_TRUE(back());
  EXPECT_TRUE(g.overlay().confirmOpen());
  EXPECT_TRUE(back());  // back to the video
  EXPECT_FALSE(g.overlay().confirmOpen());
  EXPECT_EQ(g.ads().overlay().kind, Kind::Rewarded);
  g.ads().close();
  g.engine.step();

  g.controller().ShowAdFull("INT_stage", nullptr);
  g.engine.step();
  // Refused while the 2 s countdown is running; the 5 s wait that follows is well beyond it.
  EXPECT_FALSE(g.engine.actions.press(GameAction::Back));
  g.seconds(5.0f);
  EXPECT_TRUE(g.engine.actions.press(GameAction::Back));
  g.engine.actions.release(GameAction::Back);
  g.engine.step();
  EXPECT_FALSE(g.overlay().showing());
  EXPECT_EQ(g.engine.actions.target(GameAction::Back), "");
}

TEST(AdvertOverlay, ScriptsDriveItByNameAndByAdvertCommands) {
  AdvertGame g;
  std::ostringstream out;
  ink::ScriptRunner::Context ctx{g.engine.world, g.engine.registry, &g.engine.touch, [&] { g.engine.step(); }, {}};
  ink::ScriptRunner runner(ctx, out);
  g.services->addScriptCommands(runner, out);
  // Three adverts in one script: a video abandoned through the confirmation, a video finished
  // early by command, and an interstitial tapped while still locked and then closed by command.
  // Only the second pays, hence one reward. The refused tap is written to the output but does not
  // make the script fail.
  int status = runner.runText(
      "call AdsVideoController.ShowRewardedVideoWithCallback reborn\n"
      "frames 1\n"
      "tap AdClose\n"
      "tap AdCloseConfirm\n"
      "frames 2\n"
      "ad state\n"
      "call AdsVideoController.ShowRewardedVideoWithCallback reborn\n"
      "frames 1\n"
      "ad finish\n"
      "frames 2\n"
      "expect AdsVideoController.lastCompletion == 1\n"
      "call AdsVideoController.ShowAdFull INT_finish_stage\n"
      "frames 1\n"
      "tap AdClose\n"
      "ad close\n"
      "frames 1\n"
      "ad state\n");
  EXPECT_EQ(status, ink::ScriptRunner::Ok) << out.str();
  EXPECT_EQ(g.rewards, 1);
  EXPECT_FALSE(g.overlay().showing());
  EXPECT_NE(out.str().find("tap AdClose: not tapped"), std::string::npos) << out.str();  // locked countdown
  EXPECT_EQ(out.str().find("finger lands on"), std::string::npos) << out.str();
}

TEST(AdvertOverlay, StaysOnTopAcrossASceneLoadAndAboveTheHud) {
  AdvertGame g;
  g.controller().ShowAdFull("INT_finish_stage", nullptr);
  // The load is only requested here and happens during the following steps, when the advert has
  // already been asked for.
  g.engine.world.loadScene("Second");  // interstitial callers leave the scene at once
  g.engine.step();
  g.engine.step();
  ASSERT_TRUE(g.overlay().showing());
  // Exactly one: the overlay was carried over and the second scene added none of its own.
  EXPECT_EQ(g.engine.world.findObjectsOfType<AdvertOverlay>().size(), 1u);
  auto items = g.engine.renderSystem.collect();
  ASSERT_FALSE(items.empty());
  EXPECT_TRUE(isInScreenSpace(items.back().renderer->gameObject()));
  bool overlayReached = false;
  // Items come in drawing order. Once the first advert item is met, every later one must be an
  // advert item too: HUD, advert, advert passes, while HUD, advert, HUD fails on the third.
  for (const auto& it : items) {
    bool ours = it.renderer->sortingLayer == AdvertOverlay::kSortingLayer && it.order >= AdvertOverlay::kOrder;
    EXPECT_TRUE(ours || !overlayReached) << "drawn over the advert: " << it.renderer->gameObject().name();
    overlayReached = overlayReached || ours;
  }
  // Without this the loop would also pass if the advert had drawn nothing.
  EXPECT_TRUE(overlayReached);
}

// The line over a video keeps clear of the badge at its left and the close button at its
// right on every screen shape, the 4:3 one where the English line is widest for the room.
TEST(AdvertOverlay, TheVideosHintClearsTheBadgeAndTheCloseButton) {
  for (ink::Vec2 size : {ink::Vec2{1280, 720}, ink::Vec2{960, 720}, ink::Vec2{1680, 720}}) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
    AdvertGame g;
    // Set before the advert is shown, so that the overlay is laid out for this screen shape.
    g.engine.camera.setViewport(size);
    ink::OffscreenTarget target(static_cast<int>(size.x), static_cast<int>(size.y),
                                ink::SdlCanvasConfig::forAssets(g.engine.config().assetDir));
    ASSERT_TRUE(target.valid());
    g.controller().ShowRewardedVideo("unlock_health", [](bool) {});
    g.engine.step();
    ASSERT_EQ(g.overlay().shownKind(), Kind::Rewarded);
    // The text has to be drawn before its drawn size is read below; the check for a width above
    // zero catches a line that was never measured.
    g.engine.renderSystem.render(target.canvas());
    const ink::GameObject* hint = g.engine.world.find("AdHint");
    const ink::GameObject* badge = g.engine.world.find("AdLabel");
    const ink::GameObject* close = g.engine.world.find("AdClose");
    ASSERT_TRUE(hint && badge && close);
    const auto* text = hint->GetComponent<ink::TextMesh>();
    const auto* box = badge->GetComponent<ink::ShapeRenderer>();
    const auto* closeArt = close->GetComponent<ink::SpriteRenderer>();
    ASSERT_TRUE(text && box && closeArt);
    ASSERT_GT(text->drawnSize().x, 0.0f);
    const float hintHalf = text->drawnSize().x * hint->lossyScale().x / 2;
    const float badgeRight = badge->position().x + box->size.x * badge->lossyScale().x / 2;
    const float closeLeft = close->position().x - closeArt->size.x * close->lossyScale().x / 2;
    EXPECT_GT(hint->position().x - hintHalf, badgeRight) << "\"" << text->text << "\" runs into the badge";
    EXPECT_LT(hint->position().x + hintHalf, closeLeft) << "\"" << text->text << "\" runs into the close button";
  }
}

}  // namespace
}  // namespace game
