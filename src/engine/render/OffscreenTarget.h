#pragma once
// A canvas that draws into memory through SDL's software renderer: no window, no display
// (works with SDL_VIDEODRIVER=dummy). For tests, tools, thumbnails and benchmarks.
#include <memory>
#include <string>

#include "engine/render/SdlCanvas.h"

namespace ink {

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height, const SdlCanvasConfig& config = {});
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool valid() const;
  SdlCanvas& canvas();
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel at (x, y) from the top-left, after everything drawn so far. Clear outside.
  Color pixel(int x, int y);
  // Pushes everything drawn so far into the surface (the software renderer queues commands).
  void finish();
  bool savePng(const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_, height_;
};

}  // namespace ink
