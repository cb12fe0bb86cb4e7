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

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> argb_;
};

}  // namespace ink
