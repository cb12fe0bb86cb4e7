#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"

using namespace ink;

namespace {
ShapeRenderer& square(World& w, GameObject* parent, const char* name, Vec2 at, float size, Color c, const char* layer,
                      int order) {
  GameObject& o = w.create(name, parent);
  o.setLocalPosition({at.x, at.y});
  auto& s = o.AddComponent<ShapeRenderer>();
  s.size = {size, size};
  s.color = c;
  s.sortingLayer = layer;
  s.orderInLayer = order;
  return s;
}
}  // namespace

TEST(RenderSystem, SortsByScreenThenLayerThenOrderThenCreation) {
  Engine e;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  square(w, &ui, "hud", {100, 100}, 10, Color::white(), "UI", 0);
  square(w, nullptr, "fx", {0, 0}, 1, Color::white(), "Foreground", 0);
  square(w, nullptr, "player-front", {0, 0}, 1, Color::white(), "Default", 5);
  square(w, nullptr, "player-back", {0, 0}, 1, Color::white(), "Default", -1);
  square(w, nullptr, "bg", {0, 0}, 1, Color::white(), "Background", 100);
  square(w, nullptr, "player-back-later", {0, 0}, 1, Color::white(), "Default", -1);
  square(w, nullptr, "hidden", {0, 0}, 1, Color::white(), "Default", 0).visible = false;
  std::vector<std::string> names;
  for (auto& it : e.renderSystem.collect()) names.push_back(it.renderer->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"bg", "player-back", "player-back-later", "player-front", "fx", "hud"}));
}

TEST(RenderSystem, OffscreenFrameShowsWorldAndScreenLayersWhereTheCameraPutsThem) {
  Engine e;
  World& w = e.world;
  e.camera.position = {2, 0};
  // World: a red unit square at world (2, 0) lands in the centre of a 1280x720 frame
  // (72 px per unit); a green one at (4, 1) is 144 px right and 72 px up.
  square(w, nullptr, "red", {2, 0}, 1, Color(1, 0, 0, 1), "Default", 0);
  square(w, nullptr, "green", {4, 1}, 1, Color(0, 1, 0, 1), "Default", 0);
  // Screen: a blue square anchored 100 px from the bottom-left corner, over the world.
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  GameObject& corner = w.create("corner", &ui);
  corner.AddComponent<UiAnchor>(Vec2{0, 0}, Vec2{100, 100});
  auto& blue = corner.AddComponent<ShapeRenderer>();
  blue.size = {60, 60};
  blue.color = Color(0, 0, 1, 1);
  blue.sortingLayer = "UI";
  square(w, &ui, "over-red", {640 + 30, 360}, 20, Color(1, 1, 0, 1), "UI", 0);
  e.step();
  OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());
  e.renderSystem.render(target.canvas());
  auto near = [](Color c, Color want) {
    return std::abs(c.r - want.r) < 0.05f && std::abs(c.g - want.g) < 0.05f && std::abs(c.b - want.b) < 0.05f;
  };
  EXPECT_TRUE(near(target.pixel(640, 360), Color(1, 0, 0)));
  EXPECT_TRUE(near(target.pixel(640 + 144, 360 - 72), Color(0, 1, 0)));
  EXPECT_TRUE(near(target.pixel(100, 720 - 100), Color(0, 0, 1)));
  EXPECT_TRUE(near(target.pixel(670, 360), Color(1, 1, 0)));  // screen space over the world
  EXPECT_TRUE(near(target.pixel(20, 20), e.renderSystem.clearColor));
}

// A world point and the screen point worldToScreen gives for it land on the same pixel, at
// any camera place, zoom and screen shape; screenToWorld goes back.
TEST(RenderSystem, WorldAndScreenPointsMeetOnTheSamePixel) {
  struct Case {
    Vec2 camera;
    float halfHeight;
    int width, height;
    Vec2 world;
  };
  for (Case c : {Case{{0, 0}, 5, 1280, 720, {2, 1}}, Case{{7, -1}, 5, 1600, 720, {4, -3.2f}},
                 Case{{-3, 2}, 2.2f, 960, 720, {-4, 2.5f}}}) {
    SCOPED_TRACE(c.width);
    Engine e;
    World& w = e.world;
    e.camera.position = c.camera;
    e.camera.halfHeight = c.halfHeight;
    e.camera.setViewport({static_cast<float>(c.width), static_cast<float>(c.height)});
    const Vec2 s = e.camera.worldToScreen(c.world);
    const Vec2 back = e.camera.screenToWorld(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    // A red world unit square under a small blue screen-space one placed at s.
    square(w, nullptr, "world", c.world, 1.0f, Color(1, 0, 0, 1), "Default", 0);
    GameObject& ui = w.create("ui");
    ui.AddComponent<ScreenSpace>();
    square(w, &ui, "hud", s, 6, Color(0, 0, 1, 1), "UI", 0);
    OffscreenTarget target(c.width, c.height);
    ASSERT_TRUE(target.valid());
    e.renderSystem.render(target.canvas());
    const Vec2 px = e.camera.worldToPixel(c.world);
    const Color centre = target.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    EXPECT_NEAR(centre.b, 1.0f, 0.05f) << "the HUD square is not over the world point";
    // Beside the HUD square, a quarter unit off the point: the world square.
    const float ppu = c.height / (2 * c.halfHeight);
    const Color aside = target.pixel(static_cast<int>(px.x + 0.25f * ppu), static_cast<int>(px.y));
    EXPECT_NEAR(aside.r, 1.0f, 0.05f);
  }
}

// A world object marked DrawAboveScreen is drawn over the HUD (a coin flying to its counter),
// only while the marker is enabled.
TEST(RenderSystem, MarkedWorldObjectIsDrawnAboveTheHud) {
  Engine e;
  World& w = e.world;
  GameObject& ui = w.create("ui");
  ui.AddComponent<ScreenSpace>();
  GameObject& counter = w.create("TotalGold", &ui);
  counter.AddComponent<UiAnchor>(Vec2{1, 1}, Vec2{-120, -60});
  auto& box = counter.AddComponent<ShapeRenderer>();
  box.size = {80, 80};
  box.color = Color(0, 0, 1, 1);
  box.sortingLayer = "UI";
  GameObject& coin = w.create("coin");
  auto& disc = coin.AddComponent<ShapeRenderer>();
  disc.size = {0.4f, 0.4f};
  disc.color = Color(1, 1, 0, 1);
  disc.sortingLayer = "Foreground";
  auto& above = coin.AddComponent<DrawAboveScreen>();
  e.step();  // the anchor places the counter
  // The flight's end: the world point under the counter.
  const Vec2 at = e.camera.screenToWorld(counter.position().xy());
  coin.setPosition({at.x, at.y});
  OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());
  const Vec2 px = e.camera.worldToPixel(at);
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    above.setEnabled(on);
    e.renderSystem.render(target.canvas());
    const Color c = target.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    EXPECT_NEAR(c.r, on ? 1.0f : 0.0f, 0.05f);
    EXPECT_NEAR(c.b, on ? 0.0f : 1.0f, 0.05f);
  }
}
