/*
 * Plays one floating number from its first step to its removal, drawing each frame offscreen. The
 * largest scale shows the pop, the pixels show the fade, and the canvas's count of text renders
 * shows that the image was reused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/ObjectRef.h"
#include "engine/fx/FloatingText.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/TextMesh.h"

using namespace ink;

// A number pops and fades through its whole life from the one text image made when it first
// showed: both are applied to the image's quad, not rasterised anew every frame.
TEST(FloatingText, PopsAndFadesFromOneTextImage) {
  Engine e;
  e.renderSystem.clearColor = Color(1, 1, 1, 1);
  GameObject& number = e.world.create("number");
  auto& text = number.AddComponent<TextMesh>("150");
  text.style.size = 1.0f;
  text.style.color = Color(0, 0, 0, 1);
  text.style.outline = Color(0, 0, 0, 1);
  text.style.outlineWidth = 0.08f;
  number.AddComponent<FloatingText>();
  const ObjectRef alive(&number);
  OffscreenTarget target(640, 360);
  ASSERT_TRUE(target.valid());
  // Black text on white: the lowest red value is near 0 while the text is solid and nears 1 as it
  // fades. Every second pixel around the centre is enough.
  auto darkest = [&] {
    float least = 1.0f;
    for (int y = 0; y < 360; y += 2)
      for (int x = 200; x < 440; x += 2) least = std::min(least, target.pixel(x, y).r);
    return least;
  };
  e.step();
  e.renderSystem.render(target.canvas());
  // Counted after the first draw, which has to make the image; any later increase means a new one.
  const int rendersAtStart = target.canvas().textRenders();
  float largest = 1.0f, faintest = 0.0f;
  for (int frame = 0; frame < 120 && alive.get(); ++frame) {
    e.step();
    // The step may have destroyed the number, so its scale must not be read before this check.
    if (!alive.get()) break;
    largest = std::max(largest, number.localScale().x);
    e.renderSystem.render(target.canvas());
    faintest = std::max(faintest, darkest());
  }
  EXPECT_FALSE(alive.get()) << "the number outlived its lifetime";
  EXPECT_GT(largest, 1.3f) << "it popped";
  EXPECT_GT(faintest, 0.8f) << "its last frames are nearly clear: fill and outline faded";
  EXPECT_EQ(target.canvas().textRenders(), rendersAtStart) << "every frame drew the same text image";
}
