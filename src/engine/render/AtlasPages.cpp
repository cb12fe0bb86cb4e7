#include "engine/render/AtlasPages.h"

#include <algorithm>

#include "engine/render/SdlHandles.h"
#include "engine/render/TexelRuns.h"

namespace ink {

struct AtlasPages::Page {
  sdl::Texture texture;
  ShelfPacker packer;
  std::vector<uint32_t> pixels;
  TexelRuns runs;  // own pages' CPU copies: where their rows hold texels
  int width, height;
  bool own = false;  // holds one image only
  WhiteTexel white;  // shared pages: where the white block is (the texture's user data)
  Page(SDL_Texture* t, int w, int h, bool keep)
      : texture(t), packer(w, h, kPadding), pixels(keep ? static_cast<size_t>(w) * h : 0u, 0u), width(w), height(h) {}
};

bool AtlasPages::updateTexture(SDL_Texture* texture, const SDL_Rect* area, int width, int height, const void* pixels,
                               int pitch) {
  ++uploads_;
  uploadBytes_ += static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
  return SDL_UpdateTexture(texture, area, pixels, pitch) == 0;
}

// Only the CPU copy is cleared. A texture is never cleared as a whole (a recycled text page
// would upload a page of zeros): every image goes up with the ring of transparent padding
// around it, which is all that filtering reads besides the image.
void AtlasPages::clearPage(Page& p) { std::fill(p.pixels.begin(), p.pixels.end(), 0u); }

AtlasPages::AtlasPages(SDL_Renderer* renderer, int preferred, int maxPages, bool keepPixels)
    : renderer_(renderer), maxPages_(maxPages), keepPixels_(keepPixels) {
  SDL_RendererInfo info;
  int limit = preferred;
  // A reported maximum of 0 means the renderer names no limit, so the preferred size stands.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
    limit = std::min({limit, info.max_texture_width, info.max_texture_height});
  }
  pageSize_ = std::max(64, limit);
  // 2048 gives shared pages of 1024. A renderer limited to 1024 makes both sizes 1024, which turns
  // own pages off.
  sharedSize_ = pageSize_ >= 2048 ? pageSize_ / 2 : pageSize_;
}

AtlasPages::~AtlasPages() = default;

int AtlasPages::pageCount() const {
  int n = 0;
  // Released slots are not counted, so releasing a page makes room under maxPages_.
  for (const auto& p : pages_) n += p != nullptr;
  return n;
}

bool AtlasPages::hasPage(int page) const {
  return page >= 0 && page < static_cast<int>(pages_.size()) && pages_[static_cast<size_t>(page)] != nullptr;
}

bool AtlasPages::needsOwnPage(int width, int height) const {
  // Atlases of small pages (texts) share every page.
  if (sharedSize_ == pageSize_) return false;
  // With shared pages of 1024 the limit is 512: a side of 508 plus 4 still shares, 509 gives 513
  // and gets its own page. One long side is enough.
  return width + 2 * kPadding > sharedSize_ / 2 || height + 2 * kPadding > sharedSize_ / 2;
}

bool AtlasPages::isOwnPage(int page) const {
  return page >= 0 && page < static_cast<int>(pages_.size()) && pages_[static_cast<size_t>(page)] &&
         pages_[static_cast<size_t>(page)]->own;
}

void AtlasPages::releasePage(int page) {
  if (page >= 0 && page < static_cast<int>(pages_.size())) pages_[static_cast<size_t>(page)].reset();
}

size_t AtlasPages::pageBytes(const Page& p) const {
  // Four bytes per pixel for each store the page really has: 1024 × 1024 with both takes 8 MiB.
  return static_cast<size_t>(p.width) * p.height * 4 * ((keepPixels_ ? 1 : 0) + (p.texture ? 1 : 0));
}

size_t AtlasPages::bytes() const {
  size_t total = 0;
  for (const auto& p : pages_)
    if (p) total += pageBytes(*p);
  return total;
}

size_t AtlasPages::sharedPageBytes() const {
  // Uses the current texture setting, so it predicts a page made now; older pages may differ.
  return static_cast<size_t>(sharedSize_) * sharedSize_ * 4 * ((keepPixels_ ? 1 : 0) + (textures_ ? 1 : 0));
}

int AtlasPages::ownPageCount() const {
  int n = 0;
  for (const auto& p : pages_) n += p && p->own;
  return n;
}

size_t AtlasPages::ownBytes() const {
  size_t total = 0;
  for (const auto& p : pages_)
    if (p && p->own) total += pageBytes(*p);
  return total;
}

AtlasPages::Page* AtlasPages::newPage(int width, int height, bool own, int& index) {
  SDL_Texture* t = nullptr;
  if (textures_) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  auto free = std::find(pages_.begin(), pages_.end(), nullptr);
  if (free == pages_.end()) free = pages_.insert(pages_.end(), nullptr);
  *free = std::make_unique<Page>(t, width, height, keepPixels_);
  clearPage(**free);
  (*free)->own = own;
  if (!own) addWhiteTexels(**free);
  index = static_cast<int>(free - pages_.begin());
  return free->get();
}

void AtlasPages::addWhiteTexels(Page& p) {
  // 2x2 white inside a padded 4x4 cell: sampled at its centre, any filter gives pure white.
  int x = 0, y = 0;
  if (!p.texture || !p.packer.insert(4, 4, x, y)) return;
  const uint32_t white[4] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
  for (int row = 0; row < 2 && !p.pixels.empty(); ++row)
    std::copy(white, white + 2, p.pixels.begin() + static_cast<long>(y + 1 + row) * p.width + x + 1);
  // The whole cell, its transparent ring included (textures are not cleared).
  uint32_t cell[16] = {};
  for (int row = 1; row < 3; ++row) cell[row * 4 + 1] = cell[row * 4 + 2] = 0xffffffffu;
  const SDL_Rect area{x, y, 4, 4};
  if (!updateTexture(p.texture.get(), &area, 4, 4, cell, 16)) return;
  p.white = {static_cast<float>(x + 2) / static_cast<float>(p.width),
             static_cast<float>(y + 2) / static_cast<float>(p.height)};
  SDL_SetTextureUserData(p.texture.get(), &p.white);
}

bool AtlasPages::add(SDL_Surface* image, Placement& out, bool newPageAllowed,
                     const std::function<bool(int page)>& mayUse) {
  if (!image || image->w > maxImageSize() || image->h > maxImageSize()) return false;
  if (image->format->palette) {
    // Pixel conversion does not do palettes: a converted copy first (small images only use them).
    sdl::Surface converted(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0));
    return converted && add(converted.get(), out, newPageAllowed, mayUse);
  }
  // The padding is left transparent around each image so filtering never picks up a neighbour.
  const int iw = image->w, ih = image->h;
  int w = iw + kPadding, h = ih + kPadding;
  int x = 0, y = 0;
  Page* page = nullptr;
  int index = 0;
  for (auto& p : pages_) {
    if (p && !p->own && (!mayUse || mayUse(index)) && p->packer.insert(w, h, x, y)) {
      page = p.get();
      break;
    }
    ++index;
  }
  if (!page && (!newPageAllowed || pageCount() >= maxPages_)) return false;
  if (!page) {
    // Past half a shared page an image would leave most of one empty: it gets its own, just
    // its size (rounded up to whole 4-pixel steps).
    const bool own = needsOwnPage(iw, ih);
    auto fit = [](int side) { return (side + kPadding + 3) / 4 * 4; };
    page = own ? newPage(fit(w), fit(h), true, index) : newPage(sharedSize_, sharedSize_, false, index);
    if (!page || !page->packer.insert(w, h, x, y)) return false;
  }
  x += kPadding / 2;
  y += kPadding / 2;
  out.texture = page->texture.get();
  out.page = index;
  out.u0 = static_cast<float>(x) / static_cast<float>(page->width);
  out.v0 = static_cast<float>(y) / static_cast<float>(page->height);
  out.u1 = static_cast<float>(x + iw) / static_cast<float>(page->width);
  out.v1 = static_cast<float>(y + ih) / static_cast<float>(page->height);
  const bool locked = SDL_MUSTLOCK(image) && SDL_LockSurface(image) == 0;
  const bool ok = keepPixels_ ? copyToPixels(*page, image, x, y) : upload(*page, image, x, y);
  if (locked) SDL_UnlockSurface(image);
  out.pixels = keepPixels_ ? PixelImage{page->pixels.data(), page->width, page->width, page->height} : PixelImage{};
  if (ok && keepPixels_ && page->own) {
    // One image for good: its empty stretches (a background above its scenery) are found once.
    page->runs = TexelRuns::of(page->pixels.data(), page->width, page->width, page->height);
    out.pixels.runs = &page->runs;
  }
  return ok;
}

// Straight into the CPU copy, converted on the way (no whole converted copy of a big image),
// then to the texture where there is one, and premultiplied for our rasteriser.
bool AtlasPages::copyToPixels(Page& page, SDL_Surface* image, int x, int y) {
  uint32_t* first = page.pixels.data() + static_cast<size_t>(y) * page.width + x;
  const int pitch = page.width * 4;
  if (SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch,
                        SDL_PIXELFORMAT_ARGB8888, first, pitch) != 0)
    return false;
  // With its ring of padding, transparent in the cleared CPU copy (the texture is not cleared).
  SDL_Rect dst{x - 1, y - 1, image->w + 2, image->h + 2};
  if (page.texture && !updateTexture(page.texture.get(), &dst, dst.w, dst.h, first - page.width - 1, pitch))
    return false;
  for (int row = 0; row < image->h; ++row)
    premultiply(first + static_cast<size_t>(row) * page.width, static_cast<size_t>(image->w));
  return true;
}

// To the texture a band of rows at a time, so a big image is never held converted whole; the
// bands carry the transparent ring of padding around it (the texture is not cleared).
bool AtlasPages::upload(Page& page, SDL_Surface* image, int x, int y) {
  constexpr int kBand = 64;  // rows
  const int w = image->w + 2, rows = image->h + 2;
  std::vector<uint32_t> band(static_cast<size_t>(w) * std::min(kBand, rows));
  for (int top = 0; top < rows; top += kBand) {
    const int count = std::min(kBand, rows - top);
    std::fill(band.begin(), band.end(), 0u);
    for (int j = 0; j < count; ++j) {
      const int row = top + j - 1;  // of the image; -1 and h are the ring
      if (row < 0 || row >= image->h) continue;
      const auto* src = static_cast<const uint8_t*>(image->pixels) + static_cast<size_t>(row) * image->pitch;
      if (SDL_ConvertPixels(image->w, 1, image->format->format, src, image->pitch, SDL_PIXELFORMAT_ARGB8888,
                            band.data() + static_cast<size_t>(j) * w + 1, w * 4) != 0)
        return false;
    }
    SDL_Rect dst{x - 1, y - 1 + top, w, count};
    if (!updateTexture(page.texture.get(), &dst, w, count, band.data(), w * 4)) return false;
  }
  return true;
}

void AtlasPages::resetPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || !pages_[static_cast<size_t>(index)]) return;
  Page& p = *pages_[static_cast<size_t>(index)];
  if (textures_ && !p.texture) {
    // Textures are wanted again: the emptied page gets its own.
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      p.texture.reset(t);
    }
  }
  p.packer.reset();
  p.runs = {};
  clearPage(p);
  if (!p.own) addWhiteTexels(p);
}

}  // namespace ink
