#pragma once
// A decoded image file (PNG or anything SDL_image reads) as 8-bit RGBA, for checking output.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace ink {

class PngImage {
 public:
  static std::optional<PngImage> load(const std::string& path);
  int width() const { return width_; }
  int height() const { return height_; }
  Color pixel(int x, int y) const;
  // 8-bit ARGB at (x, y), which must be inside.
  uint32_t argb(int x, int y) const { return argb_[static_cast<size_t>(y) * width_ + x]; }
  // Half the width and height (rounded down), each pixel the rounded mean of a 2x2 block.
  PngImage halved() const;
  bool save(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> argb_;
};

}  // namespace ink
