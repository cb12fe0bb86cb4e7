// The screens lay themselves out for the size each frame is drawn at: after a window grows,
// shrinks or changes shape (a full screen granted, or refused and undone), the next frame has
// the corner buttons in their corners and the title and PLAY inside the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Renderer.h"
#include "game/Game.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

struct Piece {
  const char* name;
  int edge;  // -1 kept at the left edge, +1 at the right, 0 only inside the view
};

// Where an object's origin is drawn, in output pixels.
ink::Vec2 drawnAt(ink::Engine& e, const ink::GameObject& o) {
  const ink::Vec2 at = o.position().xy();
  return ink::isInScreenSpace(o) ? e.camera.screenToPixel(at) : e.camera.worldToPixel(at);
}

void expectLaidOutAtEverySize(ink::Engine& e, const std::vector<Piece>& pieces) {
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{1280, 720}, {1920, 1080}, {960, 720}, {1680, 720}, {1280, 720}};
  std::vector<float> edgeGap(pieces.size(), -1.0f);  // distance to its edge, in view heights
  for (Size s : sizes) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    ink::OffscreenTarget target(s.w, s.h);
    ASSERT_TRUE(target.valid());
    e.renderSystem.render(target.canvas());  // no step between: the frame itself lays out
    for (size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE(pieces[i].name);
      const ink::GameObject* o = nullptr;  // the newest of the name: the scene's own, not a leftover
      for (const ink::GameObject* c : e.world.allObjects(false))
        if (c->name() == pieces[i].name) o = c;
      ASSERT_NE(o, nullptr);
      const ink::Vec2 px = drawnAt(e, *o);
      EXPECT_GT(px.x, 0.0f);
      EXPECT_LT(px.x, static_cast<float>(s.w));
      EXPECT_GT(px.y, 0.0f);
      EXPECT_LT(px.y, static_cast<float>(s.h));
      if (!pieces[i].edge) continue;
      const float gap = (pieces[i].edge < 0 ? px.x : s.w - px.x) / static_cast<float>(s.h);
      if (edgeGap[i] < 0) edgeGap[i] = gap;
      // Wide screens keep a notch margin at the sides: a little more, never less.
      const bool wide = static_cast<float>(s.w) / static_cast<float>(s.h) > 1.9f;
      if (wide)
        EXPECT_GE(gap, edgeGap[i] - 1e-3f);
      else
        EXPECT_NEAR(gap, edgeGap[i], 1e-3f);
    }
  }
}

class LayoutAfterResize : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    GameManager::Tutorial = 10;
    hooks().install(engine);
    engine.world.loadSceneNow("LoadingSpash");
  }
  void TearDown() override {
    engine.world.shutdown();
    GameManager::ResetToInitialValues();
  }
  void open(const char* scene) {
    engine.world.loadSceneNow(scene);
    engine.runFor(3.0);  // the title has dropped in
  }
  ink::Engine engine;
};

TEST_F(LayoutAfterResize, TheMenu) {
  open("Menu");
  expectLaidOutAtEverySize(engine,
                           {{"btn-setting", -1}, {"btn-rate", 1}, {"btn-social", 1}, {"Logo", 0}, {"btn-start", 0}});
}

TEST_F(LayoutAfterResize, TheFightsHud) {
  GameManager::stage = 3;
  open("GamePlay");
  expectLaidOutAtEverySize(
      engine,
      {{"Left", -1}, {"Right", -1}, {"Attack", 1}, {"Skill1", 1}, {"Pause", 1}, {"CoinCounter", 1}, {"StageText", 0}});
}

}  // namespace
}  // namespace game
