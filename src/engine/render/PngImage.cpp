/*
 * Decodes an image file into one tightly packed, row-major array of 32-bit ARGB words, then
 * samples, shrinks or saves that array. Loading converts whatever SDL_image produced to a single
 * pixel format, so the other methods index y * width + x without regard to pitch or palettes.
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
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    // Surface rows can be padded out to pitch bytes, so each is copied on its own and the array
    // stays free of gaps.
    std::copy(row, row + s->w, img.argb_.begin() + static_cast<long>(y) * s->w);
  }
  return img;
}

Color PngImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  uint32_t v = argb_[static_cast<size_t>(y) * width_ + x];
  return Color::rgb8((v >> 16) & 255, (v >> 8) & 255, v & 255, v >> 24);
}

PngImage PngImage::halved() const {
  PngImage out;
  out.width_ = width_ / 2;
  out.height_ = height_ / 2;
  out.argb_.resize(static_cast<size_t>(out.width_) * out.height_);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) {
      const uint32_t q[4] = {argb(2 * x, 2 * y), argb(2 * x + 1, 2 * y), argb(2 * x, 2 * y + 1),
                             argb(2 * x + 1, 2 * y + 1)};
      uint32_t v = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // Channel values 1, 2, 2, 2 sum to 9 with this bias and give 2 for a mean of 1.75. The
        // largest sum, 1022, still gives 255, so no channel spills into the next.
        uint32_t sum = 2;  // rounds the mean to nearest
        for (uint32_t c : q) sum += (c >> shift) & 255u;
        v |= (sum / 4) << shift;
      }
      out.argb_[static_cast<size_t>(y) * out.width_ + x] = v;
    }
  }
  return out;
}

bool PngImage::save(const std::string& path) const {
  // The surface borrows argb_ without copying it; saving only reads the pixels, hence the
  // const_cast.
  sdl::Surface s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb_.data()), width_, height_, 32,
                                                    width_ * 4, SDL_PIXELFORMAT_ARGB8888));
  return s && IMG_SavePNG(s.get(), path.c_str()) == 0;
}

}  // namespace ink
