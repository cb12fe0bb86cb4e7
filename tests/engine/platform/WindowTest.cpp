/*
 * Builds windows from a config that asks for the software renderer and checks their reported sizes
 * and state, then draws through the canvas each window hands out. One test reads its frame back
 * from a saved screenshot, the other draws after switching fullscreen on and off. Each frame
 * follows beginFrame, drawing, endFrame, then present.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/PngImage.h"

namespace ink {
namespace {

// No display in tests: SDL's dummy video driver still makes windows with a framebuffer.
class WindowTest : public ::testing::Test {
 protected:
  // Set before the test body runs, because SDL reads the variable when its video subsystem starts.
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(WindowTest, OpensLandscapeWithACanvasThatDrawsAndShows) {
  WindowConfig config;
  config.software = true;
  Window window(config);
  ASSERT_TRUE(window.valid()) << window.error();
  EXPECT_NE(window.id(), 0u);
  EXPECT_EQ(window.windowSize(), (Vec2{1280, 720}));
  EXPECT_EQ(window.drawableSize(), (Vec2{1280, 720}));
  EXPECT_FLOAT_EQ(window.pixelDensity(), 1.0f);
  EXPECT_TRUE(window.softwareRenderer());

  SdlCanvas& c = window.canvas();
  EXPECT_TRUE(c.usesOwnRasterizer());
  EXPECT_EQ(c.pixelSize(), (Vec2{1280, 720}));
  c.beginFrame();
  c.clear(Color::black());
  c.setView(Affine{72, 0, 0, -72, 640, 360});  // world view, 10 units tall
  // At 72 pixels per unit the disc covers rows 288 to 432 around (640, 360). The centre therefore
  // reads red, while row 250 is 110 pixels above it and stays black.
  c.circle({0, 0}, 1, Color{1, 0, 0, 1});
  c.endFrame();
  // The process id keeps test runs at the same time from sharing one picture.
  auto path = (std::filesystem::temp_directory_path() / ("inkblade_window_shot-" + std::to_string(::getpid()) + ".png"))
                  .string();
  ASSERT_TRUE(window.saveScreenshot(path));
  window.present();
  auto shot = PngImage::load(path);
  ASSERT_TRUE(shot.has_value());
  EXPECT_GT(shot->pixel(640, 360).r, 0.95f);
  EXPECT_LT(shot->pixel(640, 250).r, 0.05f);
}

TEST_F(WindowTest, FullscreenTogglesAndTheCanvasFollowsASoftwareResize) {
  WindowConfig config;
  config.software = true;
  config.width = 640;
  config.height = 360;
  Window window(config);
  ASSERT_TRUE(window.valid()) << window.error();
  EXPECT_FALSE(window.fullscreen());
  window.toggleFullscreen();
  EXPECT_TRUE(window.fullscreen());
  window.toggleFullscreen();
  EXPECT_FALSE(window.fullscreen());
  // Draw a frame after the mode changes: the canvas looks the window surface up again.
  SdlCanvas& c = window.canvas();
  c.beginFrame();
  c.clear(Color::white());
  c.circle({20, 20}, 10, Color::black());
  c.endFrame();
  window.present();
  EXPECT_GT(c.drawCalls(), 0);
}

}  // namespace
}  // namespace ink
