#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/art/ArtTemplates.h"

using namespace ink;

// Every background covers the whole frame at both ends of the camera's range and on a wide
// phone, with all three layers rasterised (they are wider than an atlas page).
TEST(ArtTemplates, BackgroundsCoverTheViewAcrossTheCameraRange) {
  for (int bg = 0; bg < 6; ++bg) {
    Engine e;
    game::registerArtTemplates(e.templates);
    GameObject* root = e.templates.instantiate("BG/" + std::to_string(bg));
    ASSERT_NE(root, nullptr);
    std::vector<SpriteRenderer*> layers;
    root->GetComponentsInChildren(layers);
    ASSERT_EQ(layers.size(), 3u);
    for (int width : {960, 1280, 1680}) {  // 4:3, 16:9 and 21:9
      OffscreenTarget target(width, 720);
      for (float camX : {0.0f, 14.0f}) {
        e.camera.position = {camX, 0};
        e.renderSystem.clearColor = Color(1, 0, 1, 1);  // any magenta left is a hole
        e.step();
        e.renderSystem.render(target.canvas());
        for (int x : {1, width / 2, width - 2})
          for (int y : {1, 360, 718}) {
            Color c = target.pixel(x, y);
            EXPECT_FALSE(c.r > 0.95f && c.g < 0.05f && c.b > 0.95f)
                << "BG/" << bg << " camera x " << camX << " width " << width << " hole at " << x << "," << y;
          }
      }
    }
  }
}

TEST(ArtTemplates, WeatherFallsInsideTheViewAndStaysCheap) {
  for (int i = 0; i < 3; ++i) {
    Engine e;
    game::registerArtTemplates(e.templates);
    e.camera.position = {7, 0};
    GameObject* w = e.templates.instantiate("Weather/" + std::to_string(i));
    ASSERT_NE(w, nullptr);
    for (int s = 0; s < 60 * 8; ++s) e.step();
    std::vector<ParticleSystem*> ps;
    w->GetComponentsInChildren(ps);
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_GT(ps[0]->count(), 5u) << "Weather/" << i;
    EXPECT_LE(ps[0]->count(), static_cast<size_t>(ps[0]->def.maxParticles));
    // Walking to the far end of the stage: the weather comes along.
    e.camera.position = {14, 0};
    for (int s = 0; s < 60 * 8; ++s) e.step();
    EXPECT_GT(ps[0]->count(), 5u);
  }
}
