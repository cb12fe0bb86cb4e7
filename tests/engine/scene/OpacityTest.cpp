#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/ObjectPool.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/TextMesh.h"

using namespace ink;

namespace {
ShapeRenderer& square(GameObject& o, Color c) {
  auto& s = o.AddComponent<ShapeRenderer>();
  s.size = {2, 2};
  s.color = c;
  return s;
}
}  // namespace

// Factors are kept by name: each system changes only its own, and the object's opacity is
// their product with the ancestors'. 1 removes a factor; values outside 0..1 are clamped.
TEST(Opacity, NamedFactorsMultiplyDownTheTree) {
  Engine e;
  GameObject& panel = e.world.create("panel");
  GameObject& button = e.world.create("button", &panel);
  GameObject& icon = e.world.create("icon", &button);
  button.setOpacity("locked", 0.5f);
  button.setOpacity("hudfade", 0.4f);
  panel.setOpacity("hud", 0.5f);
  EXPECT_FLOAT_EQ(button.opacity("locked"), 0.5f);
  EXPECT_FLOAT_EQ(button.opacity("pad"), 1.0f);
  EXPECT_FLOAT_EQ(button.ownOpacity(), 0.2f);
  EXPECT_FLOAT_EQ(icon.drawnOpacity(), 0.1f);
  button.setOpacity("hudfade", 1.0f);  // the fade returns; the lock stays
  EXPECT_FLOAT_EQ(icon.drawnOpacity(), 0.25f);
  button.setOpacity("locked", 3.0f);
  panel.setOpacity("hud", -1.0f);
  EXPECT_FLOAT_EQ(button.ownOpacity(), 1.0f);
  EXPECT_FLOAT_EQ(icon.drawnOpacity(), 0.0f);
}

// The drawn alpha is the renderer's own alpha times the drawn opacity; the renderer's colour
// is left as its owner set it. A wholly see-through object is left out of the draw list.
TEST(Opacity, DrawnColourIsTheRendererColourTimesTheOpacity) {
  Engine e;
  e.renderSystem.clearColor = Color(0, 0, 0, 1);
  GameObject& parent = e.world.create("parent");
  GameObject& box = e.world.create("box", &parent);
  ShapeRenderer& shape = square(box, Color(1, 1, 1, 0.5f));
  OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());
  struct Case {
    float own, parent, grey;  // factors, expected grey over black
  };
  for (Case c : {Case{1, 1, 0.5f}, Case{0.5f, 1, 0.25f}, Case{0.5f, 0.5f, 0.125f}, Case{1, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.own << " " << c.parent);
    box.setOpacity("locked", c.own);
    parent.setOpacity("hud", c.parent);
    e.renderSystem.render(target.canvas());
    EXPECT_NEAR(target.pixel(640, 360).r, c.grey, 0.02f);
    EXPECT_FLOAT_EQ(shape.color.a, 0.5f);
  }
  EXPECT_TRUE(e.renderSystem.collect().empty());
}

// Text fades with its outline, so a faded label does not leave a dark ring behind.
TEST(Opacity, TextFadesWithItsOutline) {
  Engine e;
  e.renderSystem.clearColor = Color(1, 1, 1, 1);
  GameObject& label = e.world.create("label");
  label.setLocalScale({4, 4});
  auto& text = label.AddComponent<TextMesh>();
  text.text = "W";
  text.style.color = Color(0, 0, 0, 1);
  text.style.outline = Color(0, 0, 0, 1);
  text.style.outlineWidth = 0.1f;
  OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());
  auto darkest = [&] {
    float least = 1.0f;
    for (int y = 300; y < 380; y += 2)
      for (int x = 560; x < 720; x += 2) least = std::min(least, target.pixel(x, y).r);
    return least;
  };
  e.renderSystem.render(target.canvas());
  EXPECT_LT(darkest(), 0.05f);
  label.setOpacity("hud", 0.25f);
  e.renderSystem.render(target.canvas());
  // Fill over outline make one picture, faded as one: a quarter of black at most, so 0.75
  // (fading each layer apart would darken their overlap to 0.5625). A dark outline left
  // opaque would read 0 here.
  EXPECT_NEAR(darkest(), 0.75f, 0.03f);
}

// A new life from the pool starts opaque whatever the last life left.
TEST(Opacity, PoolReturnClearsTheFactors) {
  Engine e;
  e.templates.add("Fx", [](GameObject& root) { root.AddComponent<ShapeRenderer>(); });
  GameObject* fx = e.pool.spawn("Fx", {0, 0, 0}, 0);
  ASSERT_TRUE(fx);
  fx->setOpacity("fade", 0.3f);
  e.pool.despawn(fx);
  GameObject* again = e.pool.spawn("Fx", {0, 0, 0}, 0);
  ASSERT_EQ(again, fx);
  EXPECT_FLOAT_EQ(again->ownOpacity(), 1.0f);
}
