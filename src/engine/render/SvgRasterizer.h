#pragma once
// An SVG file rasterised to a 32-bit surface of the given size (straight alpha). nanosvg (through
// SDL_image) draws it; a document that starts with a plain full-canvas backdrop (SvgBackdrop) has
// that filled here and nanosvg draws only the rest over it.
#include <memory>
#include <string>

struct SDL_Surface;

namespace ink {

class SvgRasterizer {
 public:
  struct FreeSurface {
    void operator()(SDL_Surface* s) const;
  };
  using Image = std::unique_ptr<SDL_Surface, FreeSurface>;

  // Null, with SDL's error set, when the file cannot be read or drawn.
  static Image rasterize(const std::string& path, int width, int height);
  // The same for a document in memory.
  static Image rasterizeText(const std::string& document, int width, int height);
  // nanosvg alone, the whole document: what rasterizeText must look like.
  static Image rasterizeWhole(const std::string& document, int width, int height);
};

}  // namespace ink
