// A sprite particle grows through several image densities in its life. Warmed up on the first
// frame, every image it will need is made then, and its later frames make and upload none.
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/DrawWarmup.h"

namespace ink {
namespace {

TEST(DrawWarmup, MakesEveryImageAGrowingParticleDrawsFrom) {
  ParticleDef dust;
  dust.shape = ParticleDef::Shape::Sprite;
  dust.sprite = "fx/dust";
  dust.size = {0.25f, 0.4f};
  dust.sizeEnd = 1.6f;
  for (bool warm : {false, true}) {
    SCOPED_TRACE(warm ? "warmed up" : "cold");
    SdlCanvasConfig config;
    config.ownRasterizer = false;  // the accelerated path's textures, which are what uploads
    OffscreenTarget target(320, 180, config);
    ASSERT_TRUE(target.valid());
    SdlCanvas& canvas = target.canvas();
    canvas.beginFrame();
    const Affine view = Affine::scale({120, -120});  // as a camera: 120 px a unit, y up
    canvas.setView(view);
    const long atStart = canvas.textureUploads();
    DrawWarmup warmup;
    warmup.addParticles(dust);
    if (warm) warmup.draw(canvas, Affine::identity());
    const long afterWarmup = canvas.textureUploads();
    const SpriteId id = canvas.findSprite(dust.sprite);
    const SpriteInfo* info = canvas.spriteInfo(id);
    ASSERT_NE(info, nullptr);
    // The smallest puff at its start to the largest at its end, in small steps.
    for (float width = 0.25f; width <= 0.4f * 1.6f; width += 0.01f)
      canvas.sprite(id, Affine::scale({width / info->size.x, width / info->size.x}));
    canvas.endFrame();
    if (warm) {
      EXPECT_GE(afterWarmup - atStart, 3) << "the sizes span several density steps";
      EXPECT_EQ(canvas.textureUploads(), afterWarmup);
    } else {
      EXPECT_GE(canvas.textureUploads() - afterWarmup, 3) << "a cold draw makes them as it grows";
    }
  }
}

}  // namespace
}  // namespace ink
