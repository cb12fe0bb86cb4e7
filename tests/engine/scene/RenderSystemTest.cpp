#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"

using namespace ink;

namespace {
ShapeRenderer& square(World& w, GameObject* parent, const char* name, Vec2 at, float size, Color c,
                      const char* layer, int order) {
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
  square(w, nullptr, "fx", {0, 0}, 1, Color::white(), "Effect", 0);
  square(w, nullptr, "player-front", {0, 0}, 1, Color::white(), "Player", 5);
  square(w, nullptr, "player-back", {0, 0}, 1, Color::white(), "Player", -1);
  square(w, nullptr, "bg", {0, 0}, 1, Color::white(), "Background", 100);
  square(w, nullptr, "player-back-later", {0, 0}, 1, Color::white(), "Player", -1);
  square(w, nullptr, "hidden", {0, 0}, 1, Color::white(), "Player", 0).visible = false;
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
