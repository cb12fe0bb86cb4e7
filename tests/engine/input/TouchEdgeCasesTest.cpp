#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/input/DeviceMapping.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Renderer.h"

using namespace ink;

// The engine knows no action by name: a test gives its own ids, as the game does.
namespace EdgeCaseAction {
constexpr Action WalkLeft{0};
}  // namespace EdgeCaseAction

namespace {
struct Hud {
  Engine e;
  GameObject* ui;
  GameObject* btn;
  int clicks = 0;
  Hud() {
    ui = &e.world.create("ui");
    ui->AddComponent<ScreenSpace>();
    btn = &e.world.create("BtnAttack", ui);
    btn->setLocalPosition({640, 360});
    btn->AddComponent<TouchCollider>(Vec2{100, 100});
    auto& b = btn->AddComponent<Button>(Button::Mode::Press);
    b.onClick = [this] { ++clicks; };
  }
  Vec2 px(float x, float y) { return e.camera.screenToPixel({x, y}); }
};
}  // namespace

// A touch-down subscriber that locks a control (tutorial steps lock buttons when touched)
// wins: a locked or hidden button can't be pressed by any means, not even by that finger.
TEST(TouchEdgeCases, TouchDownSubscriberThatLocksTheButtonStopsThePress) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "object hidden" : "collider disabled");
    Hud h;
    h.e.touch.touchDown.subscribe([&](GameObject* o) {
      if (!o) return;
      if (hide)
        o->SetActive(false);
      else
        o->GetComponent<TouchCollider>()->setEnabled(false);
    });
    h.e.touch.fingerDown(1, h.px(640, 360));
    EXPECT_EQ(h.clicks, 0);
    EXPECT_FALSE(h.e.touch.isHeld(h.btn->id()));
    h.e.touch.fingerUp(1, h.px(640, 360));
    EXPECT_EQ(h.clicks, 0);
  }
}

// An object shrunk to nothing (a panel that pops in from scale 0) covers no pixel.
TEST(TouchEdgeCases, ZeroScaledObjectIsNotHit) {
  Hud h;
  // Near the screen's top-left corner the pixel coordinates fall inside the collider's own
  // size: a degenerate transform must not be read as "no transform".
  h.btn->setLocalPosition({30, 690});
  h.btn->setLocalScale({0, 0});
  EXPECT_EQ(h.e.touch.pick(h.px(30, 690)), nullptr);
  EXPECT_EQ(h.e.touch.pick(h.px(2, 718)), nullptr);
  h.btn->setLocalScale({1, 0});
  EXPECT_EQ(h.e.touch.pick(h.px(30, 690)), nullptr);
  h.btn->setLocalScale({1, 1});
  EXPECT_EQ(h.e.touch.pick(h.px(30, 690)), h.btn);
}

// Two inputs that share an action (A and Left, the d-pad and the stick): letting go of one
// while the other is still down keeps walking.
TEST(TouchEdgeCases, ActionHeldByTwoInputsEndsWithTheLastOne) {
  Hud h;
  std::vector<std::string> log;
  GameObject& left = h.e.world.create("BtnLeft", h.ui);
  left.setLocalPosition({100, 150});
  left.AddComponent<TouchCollider>(Vec2{120, 120});
  auto& b = left.AddComponent<Button>(Button::Mode::Hold);
  b.onDown = [&] { log.push_back("down"); };
  b.onUp = [&] { log.push_back("up"); };
  h.e.actions.bind(EdgeCaseAction::WalkLeft, "BtnLeft");
  h.e.actions.table().set({{EdgeCaseAction::WalkLeft, {"A", "Left"}, {"dpleft"}, "walk left", -1}});
  DeviceMapping devices(h.e.actions);
  devices.key("A", true);
  devices.key("Left", true);
  devices.key("Left", false);
  EXPECT_TRUE(h.e.touch.isHeld(left.id()));
  devices.key("A", false);
  EXPECT_FALSE(h.e.touch.isHeld(left.id()));
  h.e.step();  // the walk's up is told once a step has seen it held
  devices.padButton("dpleft", true);
  devices.stickX(-1.0f);
  devices.padButton("dpleft", false);
  EXPECT_TRUE(h.e.touch.isHeld(left.id()));
  devices.stickX(0.0f);
  EXPECT_FALSE(h.e.touch.isHeld(left.id()));
  h.e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up"}));
}
