// A text with a box fits it at the size it is drawn at, whatever the scale of its parents.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/TextMesh.h"

using namespace ink;

namespace {

TextMesh& boxedText(World& w, GameObject& parent, const char* name, float size, Vec2 box) {
  GameObject& o = w.create(name, &parent);
  auto& t = o.AddComponent<TextMesh>("Walk left and right");
  t.style.size = size;
  t.sortingLayer = "UI";
  t.box = box;
  return t;
}

}  // namespace

// The same text built in design pixels and in units a hundred pixels each (a panel of the
// menu's units shown in screen space) draws at the same width, whether it fits its box as it
// is or has to shrink into it.
TEST(TextMesh, FitsItsBoxUnderAScaledParent) {
  struct Case {
    float boxPixels;
    bool shrinks;
  };
  for (Case c : {Case{600, false}, Case{120, true}}) {
    Engine e;
    World& w = e.world;
    GameObject& ui = w.create("ui");
    ui.AddComponent<ScreenSpace>();
    GameObject& scaled = w.create("scaled", &ui);
    scaled.setLocalScale({100, 100});
    TextMesh& plain = boxedText(w, ui, "plain", 26, {c.boxPixels, 0});
    TextMesh& inUnits = boxedText(w, scaled, "inUnits", 0.26f, {c.boxPixels / 100, 0});
    e.step();
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.valid());
    e.renderSystem.render(target.canvas());
    const float plainWidth = plain.drawnSize().x, scaledWidth = inUnits.drawnSize().x * 100;
    EXPECT_LE(plainWidth, c.boxPixels) << c.boxPixels;
    EXPECT_LE(scaledWidth, c.boxPixels + 1) << c.boxPixels;
    EXPECT_NEAR(scaledWidth, plainWidth, 2.0f) << c.boxPixels;
    // Shrunk, it still fills most of its box; unshrunk, it keeps its own width.
    if (c.shrinks)
      EXPECT_GT(plainWidth, c.boxPixels * 0.8f);
    else
      EXPECT_LT(plainWidth, c.boxPixels * 0.8f);
  }
}
