// Each screen's backdrop fills the whole view at every shape a window or phone gives it
// (16:9, 4:3, 21:9, and back), so no bare strip shows at its sides or top.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/Game.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

class BackdropCover : public ::testing::TestWithParam<const char*> {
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
  ink::Engine engine;
};

struct Case {
  const char* scene;
  const char* backdrop;  // the object whose sprite is the screen's background
};
constexpr Case kCases[] = {{"Menu", "MenuBackground"}, {"SelectMap", "Parchment"}, {"shop", "ShopBackground"}};

TEST_P(BackdropCover, FillsTheViewAtEveryShape) {
  const Case* c = nullptr;
  for (const Case& k : kCases)
    if (std::string(k.scene) == GetParam()) c = &k;
  ASSERT_NE(c, nullptr);
  engine.world.loadSceneNow(c->scene);
  engine.runFor(1.0);
  struct Size {
    int w, h;
  };
  for (Size s : {Size{1280, 720}, Size{960, 720}, Size{1680, 720}, Size{1280, 720}}) {
    SCOPED_TRACE(::testing::Message() << c->scene << " " << s.w << "x" << s.h);
    ink::OffscreenTarget target(s.w, s.h);
    ASSERT_TRUE(target.valid());
    engine.renderSystem.render(target.canvas());  // the frame itself lays out
    const ink::GameObject* bg = nullptr;
    for (const ink::GameObject* o : engine.world.allObjects(false))
      if (o->name() == c->backdrop) bg = o;
    ASSERT_NE(bg, nullptr);
    const auto* sr = bg->GetComponent<ink::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    const ink::Vec2 at = bg->position().xy();
    const ink::Vec2 centre = engine.camera.position;
    const float viewW = engine.camera.worldWidth(), viewH = engine.camera.halfHeight * 2.0f;
    EXPECT_LE(at.x - sr->size.x / 2, centre.x - viewW / 2 + 1e-3f);
    EXPECT_GE(at.x + sr->size.x / 2, centre.x + viewW / 2 - 1e-3f);
    EXPECT_LE(at.y - sr->size.y / 2, centre.y - viewH / 2 + 1e-3f);
    EXPECT_GE(at.y + sr->size.y / 2, centre.y + viewH / 2 - 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackdropCover, ::testing::Values("Menu", "SelectMap", "shop"));

}  // namespace
}  // namespace game
