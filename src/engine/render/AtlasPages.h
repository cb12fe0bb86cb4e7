#pragma once
// Atlas textures that sprite images are copied into, each page filled by a shelf packer.
#include <memory>
#include <vector>

#include "engine/render/ShelfPacker.h"
#include "engine/render/SoftwareRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ink {

class AtlasPages {
 public:
  struct Placement {
    SDL_Texture* texture = nullptr;
    int page = -1;
    PixelImage pixels;  // the whole page on the CPU side, for software targets
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };

  // At most maxPages pages are made; then add() fails until a page is reset. keepPixels keeps
  // a premultiplied CPU copy of each page (software targets draw from it).
  explicit AtlasPages(SDL_Renderer* renderer, int preferredPageSize = 2048, int maxPages = 1 << 20,
                      bool keepPixels = true);
  ~AtlasPages();
  AtlasPages(const AtlasPages&) = delete;
  AtlasPages& operator=(const AtlasPages&) = delete;

  // Largest image side that fits on a page.
  int maxImageSize() const { return pageSize_ - 2 * kPadding; }
  // Copies the image (any pixel format) into a page; false if it is too big or upload fails.
  bool add(SDL_Surface* image, Placement& out);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int pageSize() const { return pageSize_; }
  bool full() const { return pageCount() >= maxPages_; }
  // Empties a page for new images (whatever was drawn from it must have been flushed).
  void resetPage(int page);

  static constexpr int kPadding = 2;

 private:
  struct Page;
  SDL_Renderer* renderer_;
  int pageSize_;
  int maxPages_;
  bool keepPixels_;
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace ink
