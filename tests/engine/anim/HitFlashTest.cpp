#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/app/Engine.h"
#include "engine/render/OffscreenTarget.h"

using namespace ink;

// The white hit flash brightens a black figure for a moment and then fades back to black.
TEST(HitFlash, BrightensTheFigureThenFades) {
  Engine e;
  auto data = e.skeletons.get("player/4");
  ASSERT_TRUE(data) << e.skeletons.error("player/4");
  GameObject& o = e.world.create("fighter");
  o.setPosition({0, -1});
  auto& sk = o.AddComponent<anim::SkeletonAnimation>(data, "idle", true);
  e.renderSystem.clearColor = Color(0.5f, 0.0f, 0.5f, 1);
  e.step();
  OffscreenTarget target(320, 320);
  e.camera.halfHeight = 1.5f;
  // How much of the frame is near black: the body, drawn over a purple background.
  auto blackness = [&] {
    e.renderSystem.render(target.canvas());
    int dark = 0;
    for (int y = 0; y < 320; y += 2)
      for (int x = 0; x < 320; x += 2) {
        Color c = target.pixel(x, y);
        dark += c.r + c.g + c.b < 0.3f;
      }
    return dark;
  };
  int before = blackness();
  EXPECT_GT(before, 100);
  sk.flash(Color::white(), 0.2f);
  EXPECT_LT(blackness(), before / 4);  // the black limbs light up
  for (int i = 0; i < 15; ++i) e.step();
  EXPECT_FLOAT_EQ(sk.flashStrength(), 0.0f);
  EXPECT_NEAR(blackness(), before, before / 10);
}
