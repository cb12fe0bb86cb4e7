#pragma once
// Numbers that change while playing (damage, coins, timers), drawn from images made once per
// text style instead of a new image per value. A line of digits is cut into column pieces:
// where one glyph alone covers a column, the piece comes from that glyph's image; where two
// neighbours overlap (outlines meet), from an image of the pair at that spacing. Every piece is
// composed as the whole line would be (TextLayers), and SDL_ttf places glyphs on whole pixels of
// a pen that advances in 1/64 px, so the pieces side by side give the whole line's pixels.
// A style whose glyphs do not add up to its lines (checked on sample lines when it is made) is
// left to whole-line images.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPages.h"
#include "engine/render/SoftwareRasterizer.h"

struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace ink {

class GlyphAtlas {
 public:
  // What the images depend on (as the text cache keys them, without the text).
  struct Style {
    int face = 0, pixelSize = 0, outlinePx = 0, shadowPx = 0;
    uint32_t color = 0, outline = 0, shadow = 0;  // RGBA8 packed
    bool operator==(const Style&) const = default;
  };
  // Columns [x0, x1) of the line's image, from a texture region.
  struct Segment {
    float x0 = 0, x1 = 0;  // image pixels
    SDL_Texture* texture = nullptr;
    PixelImage pixels;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };
  struct Line {
    int width = 0, height = 0;  // the whole line's image, pixels
    float boxWidth = 0, baseline = 0, lineHeight = 0;
    std::vector<Segment> segments;
  };
  // mayUse(page): false for pages that must not take new images now (drawn this frame).
  using PageFilter = std::function<bool(int page)>;

  explicit GlyphAtlas(AtlasPages& pages) : pages_(pages) {}
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Digits, with at most a leading minus: the numbers the glyph images cover.
  static bool covers(std::string_view text);
  // The line from the style's glyph images, made first if the style has none yet (font at its
  // pixel size, outline off). False when the style cannot make it: draw it whole.
  bool layout(const Style& style, TTF_Font* font, std::string_view text, uint64_t frame, const PageFilter& mayUse,
              Line& out);
  // The last frame that drew from the page (0 if none); pages whose images go (page emptied
  // or freed) take the styles with images on them along.
  uint64_t lastUse(int page) const;
  void dropPage(int page);
  // Styles made (usable or not) since the atlas was made, and usable now.
  int builds() const { return builds_; }
  int styleCount() const;

  static constexpr char kGlyphs[] = "0123456789-";
  static constexpr int kGlyphCount = 11;

 private:
  struct Piece {
    AtlasPages::Placement at;
    int width = 0;  // image columns
    int first = 0;  // column of the glyph's (or pair's) frame the image starts at
    bool made = false;
  };
  struct Glyph {
    bool usable = false;
    int advance = 0;     // pen advance, 1/64 px
    int reach = 0;       // its line's fill width alone (its ink may pass the advance), pixels
    int lo = 0, hi = 0;  // columns the composed glyph covers in its own frame
    Piece image;
  };
  struct Set {
    bool usable = false;
    std::array<Glyph, kGlyphCount> glyphs{};
    // [a][b][k]: b starting floor(a's advance) + k columns after a, where their pixels overlap.
    std::array<std::array<std::array<Piece, 2>, kGlyphCount>, kGlyphCount> pairs{};
    int height = 0, outlinePx = 0, shadowPx = 0;  // pixels
    float baseline = 0, lineHeight = 0;           // pixels
    std::vector<int> pages;                       // atlas pages holding its images
    uint64_t lastFrame = 0;                       // last frame that drew from it
  };
  struct StyleHash {
    size_t operator()(const Style& s) const;
  };
  struct Making;
  std::unique_ptr<Set> build(const Style& style, TTF_Font* font, const PageFilter& mayUse);
  bool makeGlyphs(Set& set, Making& m, TTF_Font* font);
  void makePairs(Set& set, Making& m);
  bool matchesLine(const Set& set, Making& m, size_t line) const;
  bool place(const Set& set, std::string_view text, std::vector<std::pair<const Piece*, std::array<int, 3>>>& pieces,
             int& fillWidth) const;
  static int glyphIndex(char c);

  AtlasPages& pages_;
  std::unordered_map<Style, std::unique_ptr<Set>, StyleHash> sets_;
  int builds_ = 0;
};

}  // namespace ink
