// The interface kit's primitives: what they draw carries its Look, and a touch area answers a
// finger as a player's would (the highest priority under the finger, on release over it).
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/ui/Widgets.h"

namespace game::ui {
namespace {

struct KitScreen {
  KitScreen() {
    engine.world.registerScene("Kit", [](ink::World&) {});
    engine.world.loadSceneNow("Kit");
    root = &engine.world.create("Root");
    root->AddComponent<ink::ScreenSpace>();
  }
  ~KitScreen() { engine.world.shutdown(); }
  // A finger down at the object's centre, then up `shift` pixels away (default: the same pixel).
  void tap(ink::GameObject& obj, ink::Vec2 shift = {}) {
    ink::Vec2 px;
    ASSERT_TRUE(engine.touch.centerPixel(obj, px));
    engine.touch.fingerDown(0, px);
    engine.step();
    engine.touch.fingerUp(0, {px.x + shift.x, px.y + shift.y});
    engine.step();
  }
  ink::Engine engine;
  ink::GameObject* root = nullptr;
};

TEST(UiWidgets, DrawnPartsCarryTheirLook) {
  KitScreen s;
  ink::GameObject& o = Child(*s.root, "Part", {40, 30});
  EXPECT_EQ(o.localPosition().x, 40);
  EXPECT_EQ(o.localPosition().y, 30);
  const Look look{"Overlay", 1007};
  EXPECT_EQ(SpriteOn(o, "ui/star", {42, 42}, look).orderInLayer, 1007);
  auto& pill = ShapeOn(Child(o, "Pill"), ink::ShapeRenderer::Kind::RoundedRect, {100, 14}, ink::Color::white(), look);
  EXPECT_FLOAT_EQ(pill.cornerRadius, 7) << "a rounded rectangle gets fully round ends";
  EXPECT_EQ(pill.sortingLayer, "Overlay");
  auto& box = ShapeOn(Child(o, "Box"), ink::ShapeRenderer::Kind::Rect, {100, 14}, ink::Color::white(), look);
  EXPECT_FLOAT_EQ(box.cornerRadius, 0);
  auto& t = TextOn(Child(o, "Word"), "AD", "body", 28, ink::Color::black(), look, ink::TextAlign::Right);
  EXPECT_EQ(t.style.font, "body");
  EXPECT_EQ(t.style.align, ink::TextAlign::Right);
  EXPECT_EQ(t.orderInLayer, 1007);
}

TEST(UiWidgets, TheHighestPriorityUnderTheFingerIsPressedOnRelease) {
  KitScreen s;
  int low = 0, high = 0;
  ink::GameObject& under = Child(*s.root, "Under", {640, 360});
  PressOn(under, {400, 400}, 0, [&] { ++low; });
  ink::GameObject& over = Child(*s.root, "Over", {640, 360});
  PressOn(over, {100, 100}, 5, [&] { ++high; });
  s.tap(over);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0) << "the lower area beneath takes nothing";
  s.tap(over, {300, 0});  // released off the button: no click
  EXPECT_EQ(high, 1);
  EXPECT_EQ(over.GetComponent<ink::TouchCollider>()->priority, 5);
}

}  // namespace
}  // namespace game::ui
