#pragma once
// Text through SDL_ttf. Each distinct (face, pixel size, string, colours, outline, shadow) is
// rasterised once and reused. Images go into shared atlas pages, so many texts make one draw
// call. Pages and texts too big for them (each an image of its own: a texture, or only the CPU
// copy where our rasteriser draws) share one byte budget: past it, a full page is emptied for
// new texts, and at the end of a frame own images then pages go, least recently used first,
// never one drawn from in the current frame.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SoftwareRasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ink {

class AtlasPages;
class FontLibrary;

class TextRenderer {
 public:
  struct Image {
    SDL_Texture* texture = nullptr;
    PixelImage pixels;                     // CPU copy, for software targets
    int width = 0, height = 0;             // texture size, pixels
    float boxWidth = 0;                    // advance width plus outline, pixels (alignment box)
    float baseline = 0;                    // baseline from the top of the texture, pixels
    float lineHeight = 0;                  // font line height plus outline, pixels
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // where the image sits in its texture
    // A number drawn from glyph images: the image's columns in pieces (texture above unused).
    std::vector<GlyphAtlas::Segment> segments;
  };

  // keepPixels: also keep CPU copies of the images, for software targets.
  TextRenderer(SDL_Renderer* renderer, const std::string& fontRoot, size_t budgetBytes, bool keepPixels = true);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // pixelsPerUnit converts the style's sizes into pixels. Null if the font is missing.
  const Image* get(const TextStyle& style, std::string_view utf8, float pixelsPerUnit);
  // Alignment box size in pixels, without rasterising.
  Vec2 measure(const TextStyle& style, std::string_view utf8, float pixelsPerUnit);

  void endFrame();
  // Called before an atlas page is emptied, so that pending drawing from it goes out first.
  void setBeforePageReuse(std::function<void()> flush) { beforeReuse_ = std::move(flush); }
  int atlasPageCount() const;
  size_t atlasBytes() const;
  // See AtlasPages::setTexturesWanted: drawing from the CPU copies only, atlas pages need no
  // texture. Turning textures back on empties the pages, so their texts are made again.
  void setTexturesWanted(bool wanted);
  int renders() const { return renders_; }
  // Styles whose numbers are drawn from glyph images.
  int glyphStyleCount() const { return glyphs_ ? glyphs_->styleCount() : 0; }
  // Texture uploads (atlas pages and own images) since the renderer was made.
  long uploads() const;
  size_t uploadBytes() const;  // their pixels, bytes
  // Bytes of the texts too big for a page (own texture and CPU copy).
  size_t cachedBytes() const { return bytes_; }
  int cachedCount() const { return static_cast<int>(entries_.size()); }
  // Texts too big for a page, each with an image of its own.
  int ownImageCount() const;
  bool hasFont(std::string_view face) const;
  bool covers(std::string_view face, std::string_view utf8);

 private:
  struct Key {
    std::string text;
    int face = 0, pixelSize = 0, outlinePx = 0, shadowPx = 0;
    int align = 0;  // only for texts of several lines, whose lines align inside the image
    uint32_t color = 0, outline = 0, shadow = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Image image;
    std::vector<uint32_t> pixels;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    int page = -1;  // atlas page, or -1 for an own texture
    std::list<Key>::iterator lru;
  };
  Key makeKey(const TextStyle& style, std::string_view utf8, float pixelsPerUnit) const;
  bool rasterise(const Key& key, Image& out, std::vector<uint32_t>& pixels, int& page);
  void evict(const Key& key);
  void evictOverBudget();
  size_t totalBytes() const;
  int stalestPage() const;
  // Evicts the page's texts; the page is kept for new ones, or with `release` freed.
  void emptyPage(int page, bool release = false);

  SDL_Renderer* renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<AtlasPages> atlas_;  // null when the budget is below one page
  std::unique_ptr<GlyphAtlas> glyphs_;  // on the atlas pages; null without them
  std::vector<uint64_t> pageDrawn_;     // per page slot: the last frame a text was drawn from it
  Image run_;                           // the last number drawn from glyph images
  const Image* fromGlyphs(const TextStyle& style);
  void markDrawn(int page);
  std::function<void()> beforeReuse_;
  size_t budget_;  // bytes of pages and own images together
  bool keepPixels_;
  bool textures_ = true;  // see setTexturesWanted
  size_t bytes_ = 0;
  int renders_ = 0;
  long ownUploads_ = 0;        // own images made as textures
  size_t ownUploadBytes_ = 0;  // and their pixels, bytes
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::list<Key> lru_;  // most recently used at the front
  Key scratch_;
  uint64_t frame_ = 1;
};

}  // namespace ink
