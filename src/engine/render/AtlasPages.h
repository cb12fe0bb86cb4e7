#pragma once
// Atlas textures that sprite images are copied into, each page filled by a shelf packer. Pages
// are only as large as they need to be: with 2048 px pages allowed, small images share pages of
// half that side (a quarter of the memory), and an image too big for those gets a page of its
// own exactly its size. Atlases of smaller pages (texts) only have shared pages.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/ShelfPacker.h"
#include "engine/render/SoftwareRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace ink {

// Where a shared page's block of white texels is; kept as the page texture's user data, so a
// canvas can draw shapes from any page's texture (white times the vertex colour) in the same
// batch as the images on it.
struct WhiteTexel {
  float u = 0, v = 0;
};

class AtlasPages {
 public:
  struct Placement {
    SDL_Texture* texture = nullptr;  // nullptr on a page without texture (see setTexturesWanted)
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
  // Copies the image (any pixel format) into a page; false if it is too big or upload fails,
  // or, without newPageAllowed, when no page made so far has room. Pages for which mayUse says
  // false are passed over (a texture drawn from in this frame: an upload would stall on it).
  bool add(SDL_Surface* image, Placement& out, bool newPageAllowed = true,
           const std::function<bool(int page)>& mayUse = {});
  int pageCount() const;
  // Page numbers run below this; a released number holds no page until it is given again.
  int pageSlots() const { return static_cast<int>(pages_.size()); }
  bool hasPage(int page) const;
  // The largest page side (what the renderer allows, at most the preferred size).
  int pageSize() const { return pageSize_; }
  // The side of the pages small images share.
  int sharedPageSize() const { return sharedSize_; }
  // Bytes of pixels the pages hold (texture, and CPU copy where kept).
  size_t bytes() const;
  // The same for the pages of one image each only.
  int ownPageCount() const;
  size_t ownBytes() const;
  // Bytes one shared page takes.
  size_t sharedPageBytes() const;
  bool full() const { return pageCount() >= maxPages_; }
  // Empties a page for new images (whatever was drawn from it must have been flushed).
  void resetPage(int page);
  // True when an image of that size would get a page of its own.
  bool needsOwnPage(int width, int height) const;
  bool isOwnPage(int page) const;
  // Frees a page and its memory; its number may be given to a later page.
  void releasePage(int page);
  // With CPU copies kept and drawn from (our rasteriser on a software target), the SDL texture
  // of a page would be a second copy nobody reads: new pages then get none. On by default.
  void setTexturesWanted(bool wanted) { textures_ = wanted || !keepPixels_; }
  bool texturesWanted() const { return textures_; }
  // Texture uploads since the pages were made, and their bytes (pages are never cleared on
  // the texture side: each image goes up with its ring of transparent padding).
  long uploads() const { return uploads_; }
  size_t uploadBytes() const { return uploadBytes_; }

  static constexpr int kPadding = 2;

 private:
  struct Page;
  size_t pageBytes(const Page& page) const;
  void clearPage(Page& page);
  bool copyToPixels(Page& page, SDL_Surface* image, int x, int y);
  bool upload(Page& page, SDL_Surface* image, int x, int y);
  bool updateTexture(SDL_Texture* texture, const SDL_Rect* area, int width, int height, const void* pixels, int pitch);
  SDL_Renderer* renderer_;
  Page* newPage(int width, int height, bool own, int& index);
  void addWhiteTexels(Page& page);
  int pageSize_;
  int sharedSize_;
  int maxPages_;
  bool keepPixels_;
  bool textures_ = true;
  long uploads_ = 0;
  size_t uploadBytes_ = 0;
  std::vector<std::unique_ptr<Page>> pages_;  // nullptr where a page was released
};

}  // namespace ink
