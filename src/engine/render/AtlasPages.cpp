#include "engine/render/AtlasPages.h"

#include <algorithm>

#include "engine/render/SdlHandles.h"

namespace ink {

struct AtlasPages::Page {
  sdl::Texture texture;
  ShelfPacker packer;
  Page(SDL_Texture* t, int size) : texture(t), packer(size, size, kPadding) {}
};

AtlasPages::AtlasPages(SDL_Renderer* renderer, int preferred) : renderer_(renderer) {
  SDL_RendererInfo info;
  int limit = preferred;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
    limit = std::min({limit, info.max_texture_width, info.max_texture_height});
  }
  pageSize_ = std::max(64, limit);
}

AtlasPages::~AtlasPages() = default;

bool AtlasPages::add(SDL_Surface* image, Placement& out) {
  if (!image || image->w > maxImageSize() || image->h > maxImageSize()) return false;
  sdl::Surface converted(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) return false;
  // The padding is left transparent around each image so filtering never picks up a neighbour.
  int w = converted->w + kPadding, h = converted->h + kPadding;
  int x = 0, y = 0;
  Page* page = nullptr;
  for (auto& p : pages_) {
    if (p->packer.insert(w, h, x, y)) {
      page = p.get();
      break;
    }
  }
  if (!page) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    std::vector<uint32_t> zeros(static_cast<size_t>(pageSize_) * pageSize_, 0u);
    SDL_UpdateTexture(t, nullptr, zeros.data(), pageSize_ * 4);
    pages_.push_back(std::make_unique<Page>(t, pageSize_));
    page = pages_.back().get();
    if (!page->packer.insert(w, h, x, y)) return false;
  }
  x += kPadding / 2;
  y += kPadding / 2;
  SDL_Rect dst{x, y, converted->w, converted->h};
  if (SDL_UpdateTexture(page->texture.get(), &dst, converted->pixels, converted->pitch) != 0) {
    return false;
  }
  float inv = 1.0f / static_cast<float>(pageSize_);
  out.texture = page->texture.get();
  out.u0 = static_cast<float>(x) * inv;
  out.v0 = static_cast<float>(y) * inv;
  out.u1 = static_cast<float>(x + converted->w) * inv;
  out.v1 = static_cast<float>(y + converted->h) * inv;
  return true;
}

}  // namespace ink
