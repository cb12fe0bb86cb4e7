#pragma once
// Every SVG under the sprite folder, by name ("BG/0/far" for BG/0/far.svg). Rasterised lazily
// at the pixel density a draw needs (rounded up to steps of sqrt 2 so a zoom does not rasterise
// every frame) and packed into a few atlas textures. Large images (backgrounds) live on pages of
// their own; when a new one would take them past kLargeImageBytes, those not drawn in the
// current frame go, least recently drawn first, so a scene keeps the big images it shows, not
// those of every scene visited before; large images idle kIdleFrames go too while over that.
// Small images share pages; past kSharedImageBytes, a shared page mostly of images not drawn
// for kIdleFrames (those of a scene before) is emptied for new ones or freed, and its images
// are made again when they are drawn again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/AtlasPages.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftwareRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ink {

class SpriteLibrary {
 public:
  struct Region {
    SDL_Texture* texture = nullptr;
    PixelImage pixels;                     // CPU copy of the texture, for software targets
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top edge of the image
    // The rows that hold texels, as fractions of the image's height from its top: a large
    // image keeps only those (and one empty row on either side); the rest draws nothing.
    float top = 0, bottom = 1;
  };

  // keepPixels: also keep CPU copies of the images, for software targets.
  SpriteLibrary(SDL_Renderer* renderer, const std::string& root, bool keepPixels = true);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  SpriteId find(std::string_view name) const;
  const SpriteInfo* info(SpriteId id) const;
  int count() const { return static_cast<int>(sprites_.size()); }
  // The sprite's image for drawing at pixelsPerUnit; false if it cannot be rasterised.
  bool region(SpriteId id, float pixelsPerUnit, Region& out);
  // Images rasterised so far (each sprite once per density step used).
  int rasterCount() const { return rasterCount_; }
  // Images held now (each sprite once per density step kept).
  int imageCount() const;
  int atlasPageCount() const;
  // Bytes of image pixels held (textures and CPU copies).
  size_t atlasBytes() const;
  struct HeldImage {
    std::string_view name;
    int width = 0, height = 0;  // pixels
    int page = 0;
    bool large = false;
    uint64_t framesIdle = 0;  // since last drawn
  };
  // Every image held now, for memory reports.
  std::vector<HeldImage> heldImages() const;
  // The same for the large images, each on a page of its own.
  int largeImageCount() const;
  size_t largeImageBytes() const;
  // See AtlasPages::setTexturesWanted. Turning textures back on makes the images again, with them.
  void setTexturesWanted(bool wanted);
  // Texture uploads since the library was made.
  long uploads() const;
  size_t uploadBytes() const;  // their pixels, bytes
  // Counts frames, for letting go of images no longer drawn (the canvas calls it per frame).
  void newFrame();
  // Called before a page is emptied or freed, so that pending drawing from it goes out first.
  void setBeforePageDrop(std::function<void()> flush) { beforeDrop_ = std::move(flush); }

  static constexpr size_t kLargeImageBytes = 16u << 20;  // pixels of large images kept, at least
  static constexpr size_t kSharedImageBytes = 8u << 20;  // pixels of shared pages kept, at least
  static constexpr uint64_t kIdleFrames = 300;           // frames undrawn after which an image counts as idle
  static constexpr double kMostlyIdle = 0.5;             // share of a page's area idle images must cover for it to go

 private:
  struct Entry {
    // The size is read from the file when the sprite is first asked about, not at start-up for
    // every file under the folder.
    mutable SpriteInfo info;
    std::string path;
    mutable bool sized = false;   // info.size read (or found missing)
    mutable bool usable = true;   // false: the file gives no size; drawn as nothing
    bool failureLogged = false;  // a damaged file is reported once, not at every size
  };
  // Reads the entry's size on first use; false when the file has none.
  static bool sizeOf(const Entry& e);
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  struct Cached {
    Region region;
    int page = -1;              // atlas page, -1 when it could not be rasterised
    uint64_t lastUsed = 0;      // frame of the last draw
    size_t largeBytes = 0;      // pixels of its own page; 0 on a shared page
    int width = 0, height = 0;  // of the image, pixels
  };
  void makeRoomForLargeImage(size_t bytes);
  static void contentRows(SDL_Surface* image, int& top, int& bottom);
  // Frees the large image drawn longest ago among those idle `idleFrames` or more.
  bool dropLeastRecentLargeImage(uint64_t idleFrames);
  static void trimHeap();
  // Places a small image, on a page emptied for it when over the budget.
  bool addShared(SDL_Surface* image, AtlasPages::Placement& out);
  size_t sharedBytes() const;
  // The shared page not drawn from this frame whose idle images cover most of it (at least
  // kMostlyIdle; an empty page first); -1 if none.
  int idlestSharedPage() const;
  // Forgets the page's images; the page is emptied for reuse, or with `release` freed.
  void dropSharedPage(int page, bool release);
  void dropImage(std::unordered_map<uint64_t, Cached>::iterator it);  // a large one

  SDL_Renderer* renderer_;
  std::vector<Entry> sprites_;
  std::unordered_map<std::string, SpriteId, StringHash, std::equal_to<>> byName_;
  mutable std::unordered_set<std::string> reported_;  // unknown names already logged
  std::unordered_map<uint64_t, Cached> regions_;      // key: sprite id and density step
  std::unique_ptr<AtlasPages> atlas_;
  int rasterCount_ = 0;
  uint64_t frame_ = 0;
  size_t largeBytes_ = 0;  // sum of Cached::largeBytes
  std::function<void()> beforeDrop_;
};

}  // namespace ink
