// The world map's border runs along the view's own edges at every screen shape, and its compass
// keeps its corner beside the home button on wide screens, where a cropped picture lost both.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/LineRenderer.h"
#include "game/Game.h"
#include "game/frontend/EdgePin.h"
#include "game/frontend/ViewFrame.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

TEST(ViewFrame, MapBorderFollowsTheViewAndTheCompassItsCorner) {
  GameManager::ResetToInitialValues();
  GameManager::Tutorial = 10;
  ink::Engine engine;
  hooks().install(engine);
  engine.world.loadSceneNow("LoadingSpash");
  engine.world.loadSceneNow("SelectMap");
  engine.runFor(1.0);
  struct Size {
    int w, h;
  };
  for (Size s : {Size{1280, 720}, Size{960, 720}, Size{1680, 720}}) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    ink::OffscreenTarget target(s.w, s.h);
    ASSERT_TRUE(target.valid());
    engine.renderSystem.render(target.canvas());
    const ink::Vec2 centre = engine.camera.position;
    const float halfW = engine.camera.worldWidth() / 2, halfH = engine.camera.halfHeight;
    int frames = 0, compasses = 0;
    for (const ink::GameObject* o : engine.world.allObjects(false)) {
      if (!o->activeInHierarchy()) continue;
      if (const auto* vf = o->GetComponent<ViewFrame>()) {
        const auto* line = o->GetComponent<ink::LineRenderer>();
        ASSERT_NE(line, nullptr);
        ASSERT_FALSE(line->points.empty());
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (ink::Vec2 p : line->points) {
          minX = std::min(minX, o->position().x + p.x), maxX = std::max(maxX, o->position().x + p.x);
          minY = std::min(minY, o->position().y + p.y), maxY = std::max(maxY, o->position().y + p.y);
        }
        EXPECT_NEAR(minX, centre.x - halfW + vf->inset, 1e-3f);
        EXPECT_NEAR(maxX, centre.x + halfW - vf->inset, 1e-3f);
        EXPECT_NEAR(minY, centre.y - halfH + vf->inset, 1e-3f);
        EXPECT_NEAR(maxY, centre.y + halfH - vf->inset, 1e-3f);
        EXPECT_EQ(line->points.front().x, line->points.back().x);  // a closed loop
        EXPECT_EQ(line->points.front().y, line->points.back().y);
        ++frames;
      }
      if (o->name() == "Compass") {
        const auto* pin = o->GetComponent<EdgePin>();
        ASSERT_NE(pin, nullptr);
        // As far from the left edge on a wide screen as on the 16:9 one it was drawn for.
        if (s.w * 9 >= s.h * 16) {
          EXPECT_NEAR(o->position().x, centre.x - halfW + pin->inset, 1e-3f);
        }
        ++compasses;
      }
    }
    EXPECT_EQ(frames, 2);  // an outer and an inner stroke of the shown map
    EXPECT_EQ(compasses, 1);
  }
  engine.world.shutdown();
  GameManager::ResetToInitialValues();
}

}  // namespace
}  // namespace game
