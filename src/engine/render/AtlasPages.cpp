#include "engine/render/AtlasPages.h"

#include <algorithm>

#include "engine/render/SdlHandles.h"

namespace ink {

struct AtlasPages::Page {
  sdl::Texture texture;
  ShelfPacker packer;
  std::vector<uint32_t> pixels;
  int size;
  Page(SDL_Texture* t, int s, bool keep)
      : texture(t), packer(s, s, kPadding), pixels(keep ? static_cast<size_t>(s) * s : 0u, 0u), size(s) {}
  void clear() {
    if (pixels.empty()) {
      std::vector<uint32_t> zeros(static_cast<size_t>(size) * size, 0u);
      SDL_UpdateTexture(texture.get(), nullptr, zeros.data(), size * 4);
    } else {
      std::fill(pixels.begin(), pixels.end(), 0u);
      SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size * 4);
    }
  }
};

AtlasPages::AtlasPages(SDL_Renderer* renderer, int preferred, int maxPages, bool keepPixels)
    : renderer_(renderer), maxPages_(maxPages), keepPixels_(keepPixels) {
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
  int index = 0;
  for (auto& p : pages_) {
    if (p->packer.insert(w, h, x, y)) {
      page = p.get();
      break;
    }
    ++index;
  }
  if (!page && static_cast<int>(pages_.size()) >= maxPages_) return false;
  if (!page) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    pages_.push_back(std::make_unique<Page>(t, pageSize_, keepPixels_));
    page = pages_.back().get();
    page->clear();
    if (!page->packer.insert(w, h, x, y)) return false;
  }
  x += kPadding / 2;
  y += kPadding / 2;
  SDL_Rect dst{x, y, converted->w, converted->h};
  float inv = 1.0f / static_cast<float>(pageSize_);
  out.texture = page->texture.get();
  out.page = index;
  out.u0 = static_cast<float>(x) * inv;
  out.v0 = static_cast<float>(y) * inv;
  out.u1 = static_cast<float>(x + converted->w) * inv;
  out.v1 = static_cast<float>(y + converted->h) * inv;
  if (!keepPixels_) {
    out.pixels = {};
    return SDL_UpdateTexture(page->texture.get(), &dst, converted->pixels, converted->pitch) == 0;
  }
  for (int row = 0; row < converted->h; ++row) {
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                        static_cast<size_t>(row) * converted->pitch);
    std::copy(src, src + converted->w,
              page->pixels.begin() + static_cast<long>(y + row) * page->size + x);
  }
  const uint32_t* first = page->pixels.data() + static_cast<size_t>(y) * page->size + x;
  if (SDL_UpdateTexture(page->texture.get(), &dst, first, page->size * 4) != 0) return false;
  for (int row = 0; row < converted->h; ++row) {
    premultiply(page->pixels.data() + static_cast<size_t>(y + row) * page->size + x,
                static_cast<size_t>(converted->w));
  }
  out.pixels = {page->pixels.data(), page->size, page->size, page->size};
  return true;
}

void AtlasPages::resetPage(int index) {
  if (index < 0 || index >= pageCount()) return;
  Page& p = *pages_[static_cast<size_t>(index)];
  p.packer.reset();
  p.clear();
}

}  // namespace ink
