#pragma once
// Owning handles for SDL objects. Engine-internal: includes SDL, so only .cpp files and
// engine headers that already depend on SDL include it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace ink::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using Window = std::unique_ptr<SDL_Window, WindowDeleter>;
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace ink::sdl
