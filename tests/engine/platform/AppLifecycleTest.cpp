#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/Renderer.h"

namespace ink {
namespace {

// Writes down every pause and resume the behaviours hear.
class PauseLog : public Component {
 public:
  // Not owned. It must point at a live vector before the first pause or resume, because the
  // callback uses it unchecked.
  std::vector<bool>* heard = nullptr;
  void OnApplicationPause(bool paused) override { heard->push_back(paused); }
};

// Events go through SDL's own queue, as the window loop reads them.
class AppLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  static SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }
  static SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  // Pushes the events, reads them back from SDL and returns what each one changed.
  std::vector<AppLifecycle::Change> deliver(AppLifecycle& lifecycle, std::vector<SDL_Event> events) {
    // SDL copies the event into its queue. A return of 1 means it was queued; 0 would mean an
    // event filter dropped it.
    for (SDL_Event& e : events) EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    std::vector<AppLifecycle::Change> out;
    SDL_Event e;
    // Runs until the queue is empty, so nothing leaks into the next call. Event types outside the
    // list below are read but give no entry, which is why four pushed events can return three
    // changes.
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERFOREGROUND ||
          e.type == SDL_APP_TERMINATING || e.type == SDL_WINDOWEVENT)
        out.push_back(lifecycle.handle(e));
    }
    return out;
  }
};

using Change = AppLifecycle::Change;

TEST_F(AppLifecycleTest, PhoneGoingToTheBackgroundPausesOnceAndComesBackOnce) {
  Engine engine;
  std::vector<bool> heard;
  engine.world.create("Listener").AddComponent<PauseLog>().heard = &heard;
  AppLifecycle lifecycle(engine.world, &engine.touch);

  // What SDL sends on Android when the home button is pressed, and when the app is reopened.
  auto changes = deliver(lifecycle, {appEvent(SDL_APP_WILLENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                     windowEvent(SDL_WINDOWEVENT_MINIMIZED), appEvent(SDL_APP_DIDENTERBACKGROUND)});
  EXPECT_EQ(changes, (std::vector<Change>{Change::Pause, Change::None, Change::None}));
  EXPECT_TRUE(lifecycle.paused());
  EXPECT_EQ(heard, (std::vector<bool>{true}));

  changes = deliver(lifecycle, {appEvent(SDL_APP_WILLENTERFOREGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND),
                                windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(changes, (std::vector<Change>{Change::Resume, Change::None, Change::None}));
  EXPECT_FALSE(lifecycle.paused());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  EXPECT_EQ(deliver(lifecycle, {appEvent(SDL_APP_TERMINATING)}), (std::vector<Change>{Change::Quit}));
}

TEST_F(AppLifecycleTest, DesktopFocusPausesAndAHeldFingerIsLetGo) {
  Engine engine;
  std::vector<bool> heard;
  engine.world.create("Listener").AddComponent<PauseLog>().heard = &heard;
  GameObject& ui = engine.world.create("ui");
  ui.AddComponent<ScreenSpace>();
  GameObject& walk = engine.world.create("BtnWalk", &ui);
  walk.setLocalPosition({640, 360});
  walk.AddComponent<TouchCollider>(Vec2{200, 200});
  walk.AddComponent<Button>(Button::Mode::Hold);
  AppLifecycle lifecycle(engine.world, &engine.touch);

  engine.touch.fingerDown(3, engine.camera.screenToPixel({640, 360}));
  ASSERT_TRUE(engine.touch.isHeld(walk.id()));
  auto changes = deliver(lifecycle, {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MOVED)});
  EXPECT_EQ(changes, (std::vector<Change>{Change::Pause, Change::None}));
  EXPECT_FALSE(engine.touch.isHeld(walk.id()));  // the finger that left with the app is up
  changes = deliver(lifecycle, {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(changes, (std::vector<Change>{Change::Resume}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(lifecycle.setPaused(false));  // already running: nobody hears it again
  EXPECT_EQ(heard.size(), 2u);
}

// A full-screen cover pauses like the background and holds game time; the behaviours hear one
// pause for both reasons together and one resume when the last of them goes.
TEST_F(AppLifecycleTest, ACoverHoldsGameTimeAndSharesOnePauseWithTheBackground) {
  Engine engine;
  std::vector<bool> heard;
  engine.world.create("Listener").AddComponent<PauseLog>().heard = &heard;
  AppLifecycle& lifecycle = engine.lifecycle;

  EXPECT_TRUE(lifecycle.setCovered(true));
  EXPECT_FALSE(lifecycle.setCovered(true));
  const double before = engine.world.time().time;
  for (int i = 0; i < 30; ++i) engine.step();
  EXPECT_EQ(engine.world.time().time, before);
  EXPECT_NEAR(engine.world.time().unscaledDeltaTime, GameTime::kFixedStep, 1e-6);
  EXPECT_EQ(engine.world.time().timeScale, 1.0f) << "the game's own time scale is left alone";

  deliver(lifecycle, {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  lifecycle.setCovered(false);
  EXPECT_TRUE(lifecycle.paused());
  engine.step();
  EXPECT_GT(engine.world.time().time, before) << "the background alone does not hold the clock";
  deliver(lifecycle, {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_FALSE(lifecycle.paused());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ink
