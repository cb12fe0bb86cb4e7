/*
 * Rasterises SVG text through SDL_image, taking a shortcut when the document starts with a plain
 * backdrop. rasterizeText splits the backdrop off, has the rest drawn over transparency, then
 * fills the backdrop in underneath, pixel by pixel. Whenever a step of that path does not apply,
 * it falls back to drawing the whole document.
 */
#include "engine/render/SvgRasterizer.h"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/SvgBackdrop.h"
#include "engine/render/SdlHandles.h"

namespace ink {

namespace {

// The rest's straight-alpha pixels over the backdrop, in place, a row at a time. The backdrop
// is opaque but perhaps in the last row; most pixels are the backdrop alone or the rest alone.
void compositeOverBackdrop(SDL_Surface* image, const SvgBackdrop& backdrop, float lastRowCoverage) {
  const SDL_PixelFormat* f = image->format;
  std::array<uint32_t, 256> opaque{};  // each ramp entry as an opaque pixel of the image
  for (size_t i = 0; i < opaque.size(); ++i) {
    const auto& c = backdrop.ramp()[i];
    opaque[i] = uint32_t{c[0]} << f->Rshift | uint32_t{c[1]} << f->Gshift | uint32_t{c[2]} << f->Bshift | f->Amask;
  }
  const bool locked = SDL_MUSTLOCK(image) && SDL_LockSurface(image) == 0;
  const SvgBackdrop::Sampler sampler(backdrop, image->w, image->h);
  std::vector<uint8_t> entries(static_cast<size_t>(image->w));
  for (int y = 0; y < image->h; ++y) {
    // Coverage as 0 .. 255, rounded: 0.5 in the last row gives 128, while the rows above it get
    // 255.
    const uint32_t cover = y + 1 < image->h ? 255u : static_cast<uint32_t>(lastRowCoverage * 255.0f + 0.5f);
    sampler.row(y, entries.data());
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image->pixels) + static_cast<size_t>(y) * image->pitch);
    for (int x = 0; x < image->w; ++x) {
      const uint32_t px = row[x];
      const uint32_t a = (px & f->Amask) >> f->Ashift;
      // An opaque pixel hides the backdrop entirely.
      if (a == 255) continue;
      const uint32_t under = opaque[entries[static_cast<size_t>(x)]];
      if (a == 0 && cover == 255) {
        row[x] = under;
        continue;
      }
      // Weights of the rest and of the backdrop showing through it, out of 255 * 255.
      const uint32_t top = a * 255, below = cover * (255 - a), sum = top + below;
      // Nothing drawn and nothing underneath: the pixel stays as it is, and mix would divide by
      // zero.
      if (sum == 0) continue;
      auto mix = [&](uint32_t mask, uint8_t shift) {
        // Straight-alpha average, rounded. With cover 255 and a = 128 the weights are 32640 and
        // 32385, so 200 over 100 gives 150.
        const uint32_t over = (px & mask) >> shift, back = (under & mask) >> shift;
        return ((over * top + back * below + sum / 2) / sum) << shift;
      };
      // Brings the sum back to 0 .. 255: a = 0 over cover 128 gives 32640, hence alpha 128.
      const uint32_t alpha = (sum + 127) / 255;
      row[x] = mix(f->Rmask, f->Rshift) | mix(f->Gmask, f->Gshift) | mix(f->Bmask, f->Bshift) | (alpha << f->Ashift);
    }
  }
  if (locked) SDL_UnlockSurface(image);
}

}  // namespace

void SvgRasterizer::FreeSurface::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

SvgRasterizer::Image SvgRasterizer::rasterize(const std::string& path, int width, int height) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SDL_SetError("cannot open %s", path.c_str());
    return nullptr;
  }
  const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return rasterizeText(document, width, height);
}

SvgRasterizer::Image SvgRasterizer::rasterizeWhole(const std::string& document, int width, int height) {
  // The stream reads the string's own memory without copying it, so it must be closed before
  // document goes away.
  SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  Image image(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
  if (rw) SDL_RWclose(rw);
  return image;
}

SvgRasterizer::Image SvgRasterizer::rasterizeText(const std::string& document, int width, int height) {
  const std::optional<SvgBackdrop> backdrop = SvgBackdrop::find(document);
  const std::optional<float> lastRow = backdrop ? backdrop->lastRowCoverage(width, height) : std::nullopt;
  // Empty both without a backdrop and when it would leave too much uncovered; past this line
  // backdrop is set.
  if (!lastRow) return rasterizeWhole(document, width, height);
  Image image = rasterizeWhole(backdrop->rest(), width, height);
  // Compositing reads and writes whole 32-bit pixels through an alpha mask, so any other format,
  // or a rest that failed to draw, gets the full document instead.
  if (!image || image->format->BytesPerPixel != 4 || image->format->Amask == 0) return rasterizeWhole(document, width, height);
  compositeOverBackdrop(image.get(), *backdrop, *lastRow);
  return image;
}

}  // namespace ink
