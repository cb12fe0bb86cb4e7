#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/input/DeviceMapping.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"

using namespace ink;

// The engine knows no action by name: a test gives its own ids, as the game does.
namespace TestAction {
constexpr Action WalkLeft{0};
constexpr Action Attack{2};
constexpr Action Skill1{3};
constexpr Action Pause{8};
constexpr Action Back{10};
}  // namespace TestAction

namespace {
GameObject& button(World& w, GameObject* parent, const char* name, Vec2 at, Vec2 size, Button::Mode mode,
                   std::vector<std::string>* log) {
  GameObject& o = w.create(name, parent);
  o.setLocalPosition({at.x, at.y});
  o.AddComponent<TouchCollider>(size);
  auto& b = o.AddComponent<Button>(mode);
  std::string n = name;
  b.onClick = [log, n] { log->push_back(n + ".click"); };
  b.onDown = [log, n] { log->push_back(n + ".down"); };
  b.onUp = [log, n] { log->push_back(n + ".up"); };
  return o;
}
}  // namespace

TEST(Touch, PicksTopmostEnabledScreenBeforeWorld) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  // A world object right under the screen centre, and two overlapping UI
  // buttons there.
  GameObject& worldThing = w.create("crate");
  worldThing.AddComponent<TouchCollider>(Vec2{2, 2});
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  button(w, &ui, "under", {640, 360}, {200, 200}, Button::Mode::Click, &log);
  GameObject& over = button(w, &ui, "over", {640, 360}, {100, 100}, Button::Mode::Click, &log);
  Vec2 centre{640, 360};
  EXPECT_EQ(e.touch.pick(centre)->name(), "over");
  over.GetComponent<TouchCollider>()->setEnabled(false);
  EXPECT_EQ(e.touch.pick(centre)->name(), "under");
  ui.SetActive(false);
  EXPECT_EQ(e.touch.pick(centre)->name(), "crate");
  EXPECT_EQ(e.touch.pick({5, 5}), nullptr);
  // Disabled colliders can't be pressed by keys or scripts either.
  ui.SetActive(true);
  EXPECT_FALSE(e.touch.pressObject(&over, 7));
  EXPECT_TRUE(log.empty());
}

TEST(Touch, ClickHoldAndPressSemantics) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  button(w, &ui, "click", {200, 360}, {100, 100}, Button::Mode::Click, &log);
  button(w, &ui, "hold", {640, 360}, {100, 100}, Button::Mode::Hold, &log);
  button(w, &ui, "press", {1000, 360}, {100, 100}, Button::Mode::Press, &log);
  auto px = [&](float x, float y) { return e.camera.screenToPixel({x, y}); };

  e.touch.fingerDown(1, px(200, 360));
  e.touch.fingerUp(1, px(400, 360));  // released outside: no click
  e.touch.fingerDown(1, px(200, 360));
  e.touch.fingerUp(1, px(210, 350));
  EXPECT_EQ(log, (std::vector<std::string>{"click.down", "click.up", "click.down", "click.up", "click.click"}));
  log.clear();

  // Two fingers at once: walk with one thumb while attacking with the other.
  e.touch.fingerDown(1, px(640, 360));
  e.touch.fingerDown(2, px(1000, 360));
  EXPECT_EQ(log, (std::vector<std::string>{"hold.down", "press.down", "press.click"}));
  EXPECT_TRUE(e.touch.isHeld(w.find("hold")->id()));
  e.touch.fingerUp(2, px(1000, 360));
  e.touch.fingerUp(1, px(640, 360));
  e.step();  // a hold let go before any step saw it reports its up after one
  EXPECT_EQ(log.back(), "hold.up");
  EXPECT_EQ(std::count(log.begin(), log.end(), "press.click"), 1);
}

TEST(Touch, KeysPressTheBoundOnScreenButton) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  GameObject& attack = button(w, &ui, "BtnAttack", {1100, 150}, {120, 120}, Button::Mode::Press, &log);
  button(w, &ui, "BtnLeft", {100, 150}, {120, 120}, Button::Mode::Hold, &log);
  e.actions.bind(TestAction::Attack, "BtnAttack");
  e.actions.bind(TestAction::WalkLeft, "BtnLeft");
  EXPECT_TRUE(e.actions.press(TestAction::WalkLeft));
  EXPECT_TRUE(e.actions.press(TestAction::Attack));
  e.actions.release(TestAction::Attack);
  e.actions.release(TestAction::WalkLeft);
  e.step();  // the walk's up waits for one step to have seen it held
  EXPECT_EQ(log, (std::vector<std::string>{"BtnLeft.down", "BtnAttack.down", "BtnAttack.click", "BtnAttack.up",
                                           "BtnLeft.up"}));
  // A locked button (tutorial) stays locked for the keyboard.
  attack.GetComponent<TouchCollider>()->setEnabled(false);
  EXPECT_FALSE(e.actions.press(TestAction::Attack));
  EXPECT_FALSE(e.actions.press(TestAction::Skill1));  // nothing bound
}

TEST(Touch, KeysDoNotPressAButtonUnderAPanel) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  GameObject& attack = button(w, &ui, "BtnAttack", {1100, 150}, {120, 120}, Button::Mode::Press, &log);
  // The button's own icon is part of it: a key still presses through its child.
  GameObject& icon = w.create("Icon", &attack);
  icon.AddComponent<TouchCollider>(Vec2{60, 60});
  e.actions.bind(TestAction::Attack, "BtnAttack");
  EXPECT_TRUE(e.actions.press(TestAction::Attack));
  e.actions.release(TestAction::Attack);
  // A pause panel's shade over the whole screen takes the finger, and so the
  // key.
  GameObject& shade = w.create("Shade", &ui);
  shade.setLocalPosition({640, 360});
  shade.AddComponent<TouchCollider>(Vec2{1280, 720});
  EXPECT_FALSE(e.actions.press(TestAction::Attack));
  shade.SetActive(false);
  EXPECT_TRUE(e.actions.press(TestAction::Attack));
  EXPECT_EQ(std::count(log.begin(), log.end(), "BtnAttack.click"), 2);
}

TEST(Touch, GamepadAndKeyNamesComeFromTheOneTable) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  button(w, &ui, "BtnLeft", {100, 150}, {120, 120}, Button::Mode::Hold, &log);
  button(w, &ui, "BtnSkill1", {900, 150}, {120, 120}, Button::Mode::Click, &log);
  e.actions.bind(TestAction::WalkLeft, "BtnLeft");
  e.actions.bind(TestAction::Skill1, "BtnSkill1");
  // The table a game hands in (Escape twice: pause in a stage, back in menus).
  e.actions.table().set({{TestAction::WalkLeft, {"A", "Left"}, {"dpleft"}, "walk left", -1},
                         {TestAction::Skill1, {"K"}, {"x"}, "skill 1"},
                         {TestAction::Pause, {"Escape"}, {"start"}, "pause"},
                         {TestAction::Back, {"Escape"}, {"b"}, "back"}});
  DeviceMapping devices(e.actions);
  devices.stickX(-0.9f);  // stick left walks
  devices.stickX(-0.7f);  // still left: nothing new
  devices.stickX(0.1f);   // back to the middle: stops
  e.step();               // (after one step has seen the walk)
  devices.padButton("x", true);
  devices.padButton("x", false);
  devices.key("K", true);
  devices.key("K", false);
  devices.key("Left", true);
  devices.key("Left", false);
  e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"BtnLeft.down", "BtnLeft.up", "BtnSkill1.down", "BtnSkill1.up",
                                           "BtnSkill1.click", "BtnSkill1.down", "BtnSkill1.up", "BtnSkill1.click",
                                           "BtnLeft.down", "BtnLeft.up"}));
  EXPECT_EQ(devices.actionsForKey("Escape").size(),
            2u);  // pause in a stage, back in menus
}

// The stick feeds only the actions whose rows name its direction; an id beyond the router's
// slots is refused loudly.
TEST(Touch, TheStickFeedsTheRowsThatNameItAndUnknownIdsThrow) {
  Engine e;
  std::vector<std::string> log;
  GameObject& ui = e.world.create("ui");
  ui.AddComponent<ScreenSpace>();
  button(e.world, &ui, "BtnLeft", {100, 150}, {120, 120}, Button::Mode::Hold, &log);
  button(e.world, &ui, "BtnSkill1", {900, 150}, {120, 120}, Button::Mode::Hold, &log);
  e.actions.bind(TestAction::WalkLeft, "BtnLeft");
  e.actions.bind(TestAction::Skill1, "BtnSkill1");
  e.actions.table().set(
      {{TestAction::WalkLeft, {"A"}, {}, "walk left"}, {TestAction::Skill1, {"K"}, {}, "skill 1", 1}});
  DeviceMapping devices(e.actions);
  devices.stickX(-1.0f);  // no row takes the stick pushed left
  devices.stickX(1.0f);
  e.step();
  devices.stickX(0.0f);
  e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"BtnSkill1.down", "BtnSkill1.up"}));
  EXPECT_THROW(e.actions.bind(Action{kMaxActions}, "BtnLeft"), std::out_of_range);
  EXPECT_THROW(e.actions.press(Action{-1}), std::out_of_range);
}

TEST(Touch, AFingerDownTwiceReleasesTheFirstPress) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  button(w, &ui, "hold", {640, 360}, {100, 100}, Button::Mode::Hold, &log);
  Vec2 px = e.camera.screenToPixel({640, 360});
  e.touch.fingerDown(3, px);
  e.touch.fingerDown(3, px);  // its finger-up was lost
  EXPECT_EQ(log, (std::vector<std::string>{"hold.down", "hold.up", "hold.down"}));
  e.touch.fingerUp(3, px);
  EXPECT_FALSE(e.touch.isHeld(w.find("hold")->id()));
}

TEST(Touch, APanelDrawnOnTopTakesTheFingerEvenIfMadeFirst) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  // The panel is made first but drawn above the button made after it.
  GameObject& panel = button(w, &ui, "panel", {640, 360}, {400, 400}, Button::Mode::Click, &log);
  auto& ps = panel.AddComponent<ShapeRenderer>();
  ps.sortingLayer = "UI";
  ps.orderInLayer = 10;
  GameObject& under = button(w, &ui, "under", {640, 360}, {100, 100}, Button::Mode::Click, &log);
  auto& us = under.AddComponent<ShapeRenderer>();
  us.sortingLayer = "UI";
  us.orderInLayer = 1;
  Vec2 px = e.camera.screenToPixel({640, 360});
  EXPECT_EQ(e.touch.pick(px)->name(), "panel");
  ps.orderInLayer = 0;
  EXPECT_EQ(e.touch.pick(px)->name(), "under");
}

// A hold pressed and let go between two steps is seen held by one step: its up comes after
// that step, or at once when the button goes away first; a new press ends the quick tap first.
TEST(Touch, AHoldQuickerThanAStepIsSeenByOneStep) {
  Engine e;
  std::vector<std::string> log;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  GameObject& hold = button(w, &ui, "hold", {640, 360}, {100, 100}, Button::Mode::Hold, &log);
  e.step();
  Vec2 px = e.camera.screenToPixel({640, 360});
  int seenHeld = 0;
  struct Watch : Component {
    std::function<void()> each;
    void Update() override { each(); }
  };
  w.create("watch").AddComponent<Watch>().each = [&] { seenHeld += log.size() == 1 && log[0] == "hold.down"; };

  e.touch.fingerDown(1, px);
  e.touch.fingerUp(1, px);
  EXPECT_EQ(log, (std::vector<std::string>{"hold.down"}));
  e.step();
  EXPECT_EQ(seenHeld, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"hold.down", "hold.up"}));
  e.step();
  EXPECT_EQ(log.size(), 2u);

  log.clear();
  e.touch.fingerDown(1, px);
  e.touch.fingerUp(1, px);
  e.touch.fingerDown(2, px);
  EXPECT_EQ(log, (std::vector<std::string>{"hold.down", "hold.up", "hold.down"}));
  e.touch.fingerUp(2, px);
  hold.SetActive(false);
  EXPECT_EQ(log.back(), "hold.up") << "a button put away tells its up at once";
  EXPECT_EQ(log.size(), 4u);
}
