#pragma once
// The layers a text image is made of (fill, outline, drop shadow), each as SDL_ttf renders a
// line, and the one way they are composed into the image. Whole lines and the glyph pieces of
// GlyphAtlas go through the same composition, so a number drawn from glyphs has the pixels the
// whole line would have.
#include <cstdint>

#include "engine/render/SdlHandles.h"

namespace ink {

struct TextLayers {
  sdl::Surface fill, outline, shadow;  // ARGB8888; outline and shadow may be empty
};

// fill at (outlinePx, outlinePx) over the outline, both over the shadow at (shadowPx, shadowPx);
// the image is the outline's size (or the fill's) plus shadowPx. Null if SDL fails.
sdl::Surface composeTextLayers(const TextLayers& layers, int outlinePx, int shadowPx);

// SDL_ttf joins the glyphs of a line by OR-ing their coverage: `piece` goes into `line` at
// column x that way (both ARGB8888 of one colour, the same height).
void orTextLayer(SDL_Surface* line, const SDL_Surface* piece, int x);

}  // namespace ink
