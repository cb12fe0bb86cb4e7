/*
 * Decodes an image, converts it to ARGB8888 and copies it into a tightly packed array, so that
 * pixel() deals with one format and the index y * width + x.
 */
#include "engine/render/PngImage.h"

#include <SDL_image.h>

#include "engine/render/SdlHandles.h"

namespace ink {

std::optional<PngImage> PngImage::load(const std::string& path) {
  sdl::Surface raw(IMG_Load(path.c_str()));
  if (!raw) return std::nullopt;
  sdl::Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!s) return std::nullopt;
  PngImage img;
  img.width_ = s->w;
  img.height_ = s->h;
  img.argb_.resize(static_cast<size_t>(s->w) * s->h);
  // Copied row by row because the surface pitch may include padding that argb_ leaves out.
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                        static_cast<size_t>(y) * s->pitch);
    std::copy(row, row + s->w, img.argb_.begin() + static_cast<long>(y) * s->w);
  }
  return img;
}

Color PngImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  uint32_t v = argb_[static_cast<size_t>(y) * width_ + x];
  // For example, 0xFF102030 gives r 16, g 32, b 48, a 255.
  return Color::rgb8((v >> 16) & 255, (v >> 8) & 255, v & 255, v >> 24);
}

}  // namespace ink
