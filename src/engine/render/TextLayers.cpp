/*
 * Stacks the rendered layers of a text into one ARGB8888 image and ORs glyph pieces into a line.
 * Composition clears the image, then blits shadow, outline and fill in that order, setting each
 * source's blend mode first, so the layers passed in are changed. Merging works on raw pixels,
 * clipped to the area both surfaces share.
 */
#include "engine/render/TextLayers.h"

#include <algorithm>

namespace ink {

sdl::Surface composeTextLayers(const TextLayers& layers, int o, int sh) {
  SDL_Surface* base = layers.outline ? layers.outline.get() : layers.fill.get();
  if (!base) return nullptr;
  const int w = base->w + sh, h = base->h + sh;
  sdl::Surface composite(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!composite) return nullptr;
  SDL_FillRect(composite.get(), nullptr, 0);
  if (sh > 0 && layers.shadow) {
    // The shadow is the whole silhouette (outline included) in the shadow colour, copied
    // first so the layers above blend onto it.
    SDL_SetSurfaceBlendMode(layers.shadow.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{sh, sh, layers.shadow->w, layers.shadow->h};
    SDL_BlitSurface(layers.shadow.get(), nullptr, composite.get(), &at);
  }
  // Without a shadow the bottom layer is copied, alpha included; over a shadow it must blend, or
  // its transparent pixels would wipe the shadow out.
  SDL_BlendMode layer = sh > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (layers.outline) {
    SDL_SetSurfaceBlendMode(layers.outline.get(), layer);
    SDL_BlitSurface(layers.outline.get(), nullptr, composite.get(), nullptr);
    SDL_SetSurfaceBlendMode(layers.fill.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{o, o, layers.fill->w, layers.fill->h};
    SDL_BlitSurface(layers.fill.get(), nullptr, composite.get(), &at);
  } else {
    SDL_SetSurfaceBlendMode(layers.fill.get(), layer);
    SDL_BlitSurface(layers.fill.get(), nullptr, composite.get(), nullptr);
  }
  return composite;
}

void orTextLayer(SDL_Surface* line, const SDL_Surface* piece, int x) {
  // x may be negative: at x = -2 a piece 10 wide fills columns 0 to 7 of a wider line from its own
  // columns 2 to 9.
  const int x0 = std::max(0, x), x1 = std::min(line->w, x + piece->w);
  const int rows = std::min(line->h, piece->h);
  for (int row = 0; row < rows; ++row) {
    auto* dst =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(line->pixels) + static_cast<size_t>(row) * line->pitch);
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(piece->pixels) +
                                                        static_cast<size_t>(row) * piece->pitch);
    for (int c = x0; c < x1; ++c) dst[c] |= src[c - x];
  }
}

}  // namespace ink
