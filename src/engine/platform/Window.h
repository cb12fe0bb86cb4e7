#pragma once
// The game window: SDL2, landscape, resizable, high-DPI aware, vsync, with an SdlCanvas on its
// renderer (accelerated when available, SDL's software renderer otherwise). Events are not
// pumped here: the app loop owns them and matches window events by id().
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/SdlCanvas.h"

namespace ink {

struct WindowConfig {
  std::string title = "Inkblade";
  int width = 1280;  // window size in screen points; landscape by default
  int height = 720;
  bool vsync = true;        // present waits for the display refresh
  bool fullscreen = false;  // desktop-resolution fullscreen at start
  bool resizable = true;
  bool highDpi = true;    // full-resolution drawable on high-density screens
  bool software = false;  // force SDL's software renderer (tests, machines without GL)
};

class Window {
 public:
  explicit Window(const WindowConfig& config = {}, const SdlCanvasConfig& canvas = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool valid() const;
  const std::string& error() const;

  // Canvas on the window's renderer; only valid() windows have one.
  SdlCanvas& canvas();
  // SDL window id, for SDL_WindowEvent::windowID and friends.
  uint32_t id() const;
  // Size in output pixels (what the canvas draws into) and in screen points.
  Vec2 drawableSize() const;
  Vec2 windowSize() const;
  // Output pixels per screen point (2 on a typical high-DPI laptop).
  float pixelDensity() const;
  // Drawable pixels per inch of the display the window is on (vertical); 0 when the display
  // does not report a physical size or reports a size no screen has.
  float displayDpi() const;
  bool softwareRenderer() const;

  void setFullscreen(bool on);
  bool fullscreen() const;
  void toggleFullscreen() { setFullscreen(!fullscreen()); }
  // Called once a frame: a full screen the display did not give (the window kept its size,
  // as without a window manager) is undone a second after it was asked for, so the drawable
  // size again is the window's real one. Logs it once.
  void settleFullscreen();
  void setTitle(const std::string& title);

  // Flushes the canvas and shows the frame.
  void present();
  // Writes what was last drawn (before present) as PNG.
  bool saveScreenshot(const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ink
