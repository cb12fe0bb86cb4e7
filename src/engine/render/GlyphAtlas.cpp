/*
 * Builds and lays out number text from cached column images. The first layout of a style renders
 * each glyph and some sample lines through SDL_ttf, cuts glyph and pair images, and puts them in
 * the atlas once the cut pieces reproduce the samples exactly. Later calls run only the placement
 * step, which turns a string into column ranges and then into texture segments. The same placement
 * code serves the check and the drawing, so its column arithmetic must agree with the way the
 * images are cut.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextLayers.h"

namespace ink {

namespace {

// Red sits in the top byte and alpha in the lowest: 0xFF8000FF gives 255, 128, 0, 255.
SDL_Color unpackGlyphColor(uint32_t v) {
  return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v)};
}

// Lines the made images are checked against: every glyph, at several pen phases.
constexpr const char* kGlyphSampleLines[] = {"-0123456789", "9876543210", "1111111111", "-4046", "70707"};
constexpr int kMaxGlyphDigits = 64;  // longer lines are drawn whole

// A transparent layer of the colour SDL_ttf gives a line's empty pixels, for glyphs to be OR-ed in.
sdl::Surface emptyGlyphLayer(int w, int h, SDL_Color c) {
  sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // The fill value has zero alpha bits, so OR-ing in a layer of the same colour adds alpha and
  // leaves the colour bits as they are.
  if (s) SDL_FillRect(s.get(), nullptr, (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
  return s;
}

// Two glyphs' layer side by side as SDL_ttf would join them, b starting r columns after a.
sdl::Surface joinGlyphLayers(const SDL_Surface* a, const SDL_Surface* b, int r, SDL_Color c) {
  if (!a || !b) return nullptr;
  sdl::Surface s = emptyGlyphLayer(std::max(a->w, r + b->w), a->h, c);
  if (!s) return nullptr;
  orTextLayer(s.get(), a, 0);
  orTextLayer(s.get(), b, r);
  return s;
}

// Columns holding any texel.
void coveredGlyphColumns(const SDL_Surface* s, int& lo, int& hi) {
  // The range is half-open, lo to hi - 1. Starting from the far ends lets the first texel found
  // set both; a blank image ends as 0, 0.
  lo = s->w;
  hi = 0;
  for (int row = 0; row < s->h; ++row) {
    const auto* p =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(row) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (p[x] >> 24) {
        lo = std::min(lo, x);
        hi = std::max(hi, x + 1);
      }
  }
  if (hi <= lo) lo = hi = 0;
}

// Columns x0 .. x1 of the image, transparent where they lie outside it.
sdl::Surface glyphColumns(const SDL_Surface* s, int x0, int x1) {
  sdl::Surface out(SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, s->h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  for (int row = 0; row < s->h; ++row) {
    const auto* src =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(row) * s->pitch);
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(row) * out->pitch);
    for (int x = x0; x < x1; ++x) dst[x - x0] = x >= 0 && x < s->w ? src[x] : 0u;
  }
  return out;
}

// Reads outside the image count as transparent, so callers need no bounds checks of their own.
uint32_t glyphTexel(const SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                           static_cast<size_t>(y) * s->pitch)[x];
}

}  // namespace

GlyphAtlas::~GlyphAtlas() = default;

// All seven fields that equality compares are mixed in; a collision costs time but cannot confuse
// two styles, since the map still compares keys.
size_t GlyphAtlas::StyleHash::operator()(const Style& s) const {
  size_t h = std::hash<uint64_t>{}((uint64_t(s.face) << 48) ^ (uint64_t(s.pixelSize) << 32) ^
                                   (uint64_t(s.outlinePx) << 16) ^ uint64_t(s.shadowPx));
  h ^= std::hash<uint64_t>{}((uint64_t(s.color) << 32) | s.outline) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h ^ (std::hash<uint32_t>{}(s.shadow) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// The result must follow the order of kGlyphs, with the minus last at 10: images are made by that
// order and looked up by this index.
int GlyphAtlas::glyphIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return c == '-' ? 10 : -1;
}

// "-12" passes; "", "-", "1-2" and "+5" do not. The length limit matches the fixed arrays in
// place().
bool GlyphAtlas::covers(std::string_view text) {
  if (text.empty() || text.size() > static_cast<size_t>(kMaxGlyphDigits)) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const int g = glyphIndex(text[i]);
    if (g < 0 || (g == 10 && i > 0)) return false;
  }
  return text != "-";
}

int GlyphAtlas::styleCount() const {
  return static_cast<int>(std::count_if(sets_.begin(), sets_.end(), [](const auto& s) { return s.second->usable; }));
}

uint64_t GlyphAtlas::lastUse(int page) const {
  uint64_t last = 0;
  for (const auto& [style, set] : sets_)
    if (std::find(set->pages.begin(), set->pages.end(), page) != set->pages.end())
      last = std::max(last, set->lastFrame);
  return last;
}

// A set goes as a whole even if some of its images lie on other pages, and the next layout of that
// style builds it again. A set that failed before reaching the atlas lists no pages, so it stays.
void GlyphAtlas::dropPage(int page) {
  for (auto it = sets_.begin(); it != sets_.end();) {
    const auto& pages = it->second->pages;
    it = std::find(pages.begin(), pages.end(), page) != pages.end() ? sets_.erase(it) : std::next(it);
  }
}

// Each piece comes with three columns: where it starts and ends in the line, and the column of its
// own image to start reading from. False means the pieces cannot make this line and the caller
// must draw it whole.
bool GlyphAtlas::place(const Set& set, std::string_view text,
                       std::vector<std::pair<const Piece*, std::array<int, 3>>>& pieces, int& fillWidth) const {
  pieces.clear();
  const size_t n = text.size();
  if (n == 0 || n > static_cast<size_t>(kMaxGlyphDigits)) return false;
  std::array<const Glyph*, kMaxGlyphDigits> g{};
  std::array<int, kMaxGlyphDigits> index{}, x{};
  int pen = 0;  // 1/64 px
  for (size_t i = 0; i < n; ++i) {
    index[i] = glyphIndex(text[i]);
    if (index[i] < 0 || !set.glyphs[static_cast<size_t>(index[i])].usable) return false;
    g[i] = &set.glyphs[static_cast<size_t>(index[i])];
    // The fraction is dropped for the position but kept in the pen. With an advance of 608 (9.5
    // px), glyphs start at columns 0, 9 and 19.
    x[i] = pen >> 6;
    pen += g[i]->advance;
  }
  // As SDL_ttf sizes a line: where the pen ends, or further where a glyph's ink passes it.
  fillWidth = pen >> 6;
  for (size_t i = 0; i < n; ++i) fillWidth = std::max(fillWidth, x[i] + g[i]->reach);
  // Filtering reaches a column past the ink, so pieces do too. Where neighbours overlap, touch
  // or stand one column apart (o0..o1 with a column of one glyph alone either side), a piece
  // of the pair's image; else each glyph's own.
  auto between = [&](size_t i, int& o0, int& o1) {
    if (i + 1 >= n) return false;
    // If this glyph's ink ends before column 10 and the next starts at 11, o0 is 10 and o1 is 11,
    // so the pair is used. If the next starts at 12, both are 11 and each glyph keeps its own
    // piece. makePairs() applies the same limit.
    o0 = x[i + 1] + g[i + 1]->lo - 1;
    o1 = x[i] + g[i]->hi + 1;
    return o1 > o0;
  };
  const int lineWidth = fillWidth + 2 * set.outlinePx + set.shadowPx;
  int o0 = 0, o1 = 0, last = 0;  // last: the first column not yet drawn
  for (size_t i = 0; i < n; ++i) {
    // Only neighbours may overlap: a piece holds one glyph or one pair.
    if (i >= 2 && x[i] + g[i]->lo < x[i - 2] + g[i - 2]->hi + 2) return false;
    // Begins one column before the ink, but not on columns an earlier piece has drawn nor left of
    // the line.
    const int left = std::max({x[i] + g[i]->lo - 1, last, 0});
    const bool paired = between(i, o0, o1);
    const int right = paired ? o0 : std::min(x[i] + g[i]->hi + 1, lineWidth);
    // The own piece may be empty when pairs cover the whole glyph. The image's first column is -1
    // in the glyph's frame, so a glyph at 9 drawn from column 10 reads from image column 2.
    if (right > left) pieces.push_back({&g[i]->image, {left, right, left - x[i] - g[i]->image.first}});
    last = std::max(last, right);
    if (!paired) continue;
    // Tells whether the pen's fraction carried into an extra pixel. With an advance of 608, the
    // step from 0 to 9 gives k = 0 and the step from 9 to 19 gives k = 1.
    const int k = x[i + 1] - x[i] - (g[i]->advance >> 6);
    if (k < 0 || k > 1) return false;
    const Piece& pair =
        set.pairs[static_cast<size_t>(index[i])][static_cast<size_t>(index[i + 1])][static_cast<size_t>(k)];
    // Fails if the pair image was not made, or if this overlap would begin inside columns already
    // taken by the previous pair.
    if (!pair.made || o0 < last) return false;
    pieces.push_back({&pair, {o0, o1, o0 - x[i] - pair.first}});
    last = o1;
  }
  return true;
}

bool GlyphAtlas::layout(const Style& style, TTF_Font* font, std::string_view text, uint64_t frame,
                        const PageFilter& mayUse, Line& out) {
  if (!font || !covers(text)) return false;
  auto it = sets_.find(style);
  if (it == sets_.end()) {
    ++builds_;
    // The set is stored even when building failed, so an unusable style is not rendered again on
    // each call.
    it = sets_.emplace(style, build(style, font, mayUse)).first;
  }
  Set& set = *it->second;
  std::vector<std::pair<const Piece*, std::array<int, 3>>> pieces;
  int fillWidth = 0;
  if (!set.usable || !place(set, text, pieces, fillWidth)) return false;
  // Set only once the line can be drawn, because lastUse() reports it as real use of the pages.
  set.lastFrame = frame;
  out.width = fillWidth + 2 * set.outlinePx + set.shadowPx;
  out.height = set.height;
  // The box leaves the shadow out, while the image width above includes it.
  out.boxWidth = static_cast<float>(fillWidth + 2 * set.outlinePx);
  out.baseline = set.baseline;
  out.lineHeight = set.lineHeight;
  out.segments.clear();
  for (const auto& [piece, cols] : pieces) {
    const AtlasPages::Placement& at = piece->at;
    // Texture width of one image column. In a 12-column piece, reading 5 columns from column 2
    // spans 2/12 to 7/12 of its region.
    const float du = (at.u1 - at.u0) / static_cast<float>(piece->width);
    const int width = cols[1] - cols[0];
    out.segments.push_back({static_cast<float>(cols[0]), static_cast<float>(cols[1]), at.texture, at.pixels,
                            at.u0 + du * static_cast<float>(cols[2]), at.v0,
                            at.u0 + du * static_cast<float>(cols[2] + width), at.v1});
  }
  return true;
}

// What making a style's images holds on the CPU side.
struct GlyphAtlas::Making {
  static constexpr size_t kLines = kGlyphCount + std::size(kGlyphSampleLines);
  std::array<TextLayers, kLines> layers;  // every glyph's line, then the sample lines
  SDL_Color fill{}, outline{}, shadow{};
  int outlinePx = 0, shadowPx = 0;
  // Keyed by the address of a Piece inside the Set. That holds because the Set is on the heap and
  // its pieces sit in fixed arrays that do not move.
  std::map<const Piece*, sdl::Surface> images;  // as they go to the atlas
  // Indices 0 to 10 give single glyphs, and 11 onwards the sample lines: 12 gives "9876543210".
  static std::string lineText(size_t i) {
    return i < kGlyphCount ? std::string(1, kGlyphs[i]) : std::string(kGlyphSampleLines[i - kGlyphCount]);
  }
};

// Returns a set in every case; usable turns true only at the end, so each early return leaves a
// style that layout() refuses.
std::unique_ptr<GlyphAtlas::Set> GlyphAtlas::build(const Style& style, TTF_Font* font, const PageFilter& mayUse) {
  auto set = std::make_unique<Set>();
  Making m;
  m.outlinePx = set->outlinePx = style.outlinePx;
  m.shadowPx = set->shadowPx = style.shadowPx;
  m.fill = unpackGlyphColor(style.color);
  m.outline = unpackGlyphColor(style.outline);
  m.shadow = unpackGlyphColor(style.shadow);
  const int o = m.outlinePx, sh = m.shadowPx;
  // Each layer of every line, fills first: SDL_ttf forgets its glyphs whenever the outline changes.
  for (size_t i = 0; i < Making::kLines; ++i)
    m.layers[i].fill.reset(TTF_RenderUTF8_Blended(font, Making::lineText(i).c_str(), m.fill));
  if (o > 0) TTF_SetFontOutline(font, o);
  for (size_t i = 0; i < Making::kLines; ++i) {
    // Outline and shadow are both rendered with the font's outline on, so the shadow takes the
    // outlined shape.
    if (o > 0) m.layers[i].outline.reset(TTF_RenderUTF8_Blended(font, Making::lineText(i).c_str(), m.outline));
    if (sh > 0) m.layers[i].shadow.reset(TTF_RenderUTF8_Blended(font, Making::lineText(i).c_str(), m.shadow));
  }
  // The outline must be off again before makeGlyphs() measures advances, and the caller's font is
  // handed back in the state it came in.
  if (o > 0) TTF_SetFontOutline(font, 0);
  set->baseline = static_cast<float>(o + TTF_FontAscent(font));
  set->lineHeight = static_cast<float>(TTF_FontHeight(font) + 2 * o);
  if (!makeGlyphs(*set, m, font)) return set;
  // Needs the advances and ink columns that makeGlyphs() has just filled in.
  makePairs(*set, m);
  for (size_t i = kGlyphCount; i < Making::kLines; ++i)
    if (!matchesLine(*set, m, i)) {
      logLine("text: glyph images of face " + std::to_string(style.face) + " at " + std::to_string(style.pixelSize) +
              " px do not make the line \"" + Making::lineText(i) + "\"; numbers in that style are drawn whole");
      return set;
    }
  // Atlas space is taken only after the sample lines match, so a rejected style uses none.
  for (auto& [piece, surface] : m.images) {
    auto* p = const_cast<Piece*>(piece);
    if (!pages_.add(surface.get(), p->at, true, mayUse)) return set;
    if (std::find(set->pages.begin(), set->pages.end(), p->at.page) == set->pages.end())
      set->pages.push_back(p->at.page);
  }
  set->usable = true;
  return set;
}

// A glyph that fails a test is skipped and stays unusable. As the first sample line holds all
// eleven glyphs, one skipped glyph makes the whole style unusable. False is returned only when an
// image could not be made.
bool GlyphAtlas::makeGlyphs(Set& set, Making& m, TTF_Font* font) {
  for (size_t i = 0; i < kGlyphCount; ++i) {
    Glyph& g = set.glyphs[i];
    const TextLayers& l = m.layers[i];
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!l.fill || (m.outlinePx > 0 && !l.outline) || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(kGlyphs[i])) ||
        TTF_GlyphMetrics32(font, static_cast<Uint32>(kGlyphs[i]), &minx, &maxx, &miny, &maxy, &advance) != 0 ||
        minx < 0)
      continue;
    // The pen's advance in 1/64 px: 64 of the glyph end exactly that many pixels on.
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(64, kGlyphs[i]).c_str(), &w, &h) != 0) continue;
    // If 64 copies measure 608 px, one advances 608/64 = 9.5 px, so the width is already the
    // advance in 1/64 px.
    g.advance = w;
    g.reach = l.fill->w;
    sdl::Surface composite = composeTextLayers(l, m.outlinePx, m.shadowPx);
    // The first glyph accepted sets the height, and later ones must share it, since pieces stand
    // side by side in one line.
    if (!composite || (set.height && composite->h != set.height)) continue;
    set.height = composite->h;
    coveredGlyphColumns(composite.get(), g.lo, g.hi);
    // A transparent column either side: its pieces reach one past the ink, as filtering does.
    g.image.first = -1;
    g.image.width = composite->w + 2;
    g.usable = true;
    m.images[&g.image] = glyphColumns(composite.get(), -1, composite->w + 1);
    if (!m.images[&g.image]) return false;
  }
  return true;
}

// Layers are joined before composing, so the pair's outlines, fills and shadows stack as they do
// in a whole line; joining two finished images would not give that.
void GlyphAtlas::makePairs(Set& set, Making& m) {
  for (size_t a = 0; a < kGlyphCount; ++a)
    for (size_t b = 0; b + 1 < kGlyphCount; ++b)  // the minus only leads
      for (int k = 0; k < 2; ++k) {
        const Glyph &ga = set.glyphs[a], &gb = set.glyphs[b];
        const int r = (ga.advance >> 6) + k;
        // k = 1 needs a fraction to carry, so a whole-pixel advance has no such pair. Glyphs more
        // than one empty column apart need no pair, as in place().
        if (!ga.usable || !gb.usable || (k == 1 && (ga.advance & 63) == 0) || r + gb.lo > ga.hi + 1) continue;
        const TextLayers &la = m.layers[a], &lb = m.layers[b];
        TextLayers pair;
        pair.fill = joinGlyphLayers(la.fill.get(), lb.fill.get(), r, m.fill);
        if (m.outlinePx > 0) pair.outline = joinGlyphLayers(la.outline.get(), lb.outline.get(), r, m.outline);
        if (m.shadowPx > 0) pair.shadow = joinGlyphLayers(la.shadow.get(), lb.shadow.get(), r, m.shadow);
        sdl::Surface composite = pair.fill ? composeTextLayers(pair, m.outlinePx, m.shadowPx) : nullptr;
        if (!composite) continue;
        // The overlap, a column of each glyph alone, and one more either side for filtering.
        Piece& p = set.pairs[a][b][static_cast<size_t>(k)];
        // With r = 9, gb.lo = 1 and ga.hi = 11, the image holds columns 8 to 12 and place() draws
        // columns 9 to 11 of them.
        p.first = std::max(0, r + gb.lo - 2);
        const int end = std::min(composite->w, ga.hi + 2);
        p.width = end - p.first;
        m.images[&p] = glyphColumns(composite.get(), p.first, end);
        p.made = m.images[&p] != nullptr;
      }
}

// The pieces side by side against the whole line, pixel for pixel.
bool GlyphAtlas::matchesLine(const Set& set, Making& m, size_t line) const {
  std::vector<std::pair<const Piece*, std::array<int, 3>>> pieces;
  int fillWidth = 0;
  sdl::Surface whole = m.layers[line].fill ? composeTextLayers(m.layers[line], m.outlinePx, m.shadowPx) : nullptr;
  // Comparing the width also tests the pen and reach arithmetic, not just the pixels.
  if (!whole || !place(set, Making::lineText(line), pieces, fillWidth) ||
      whole->w != fillWidth + 2 * m.outlinePx + m.shadowPx || whole->h != set.height)
    return false;
  std::vector<uint32_t> row(static_cast<size_t>(whole->w));
  for (int y = 0; y < whole->h; ++y) {
    std::fill(row.begin(), row.end(), 0u);
    for (const auto& [piece, cols] : pieces)
      for (int x = cols[0]; x < cols[1]; ++x)
        row[static_cast<size_t>(x)] = glyphTexel(m.images[piece].get(), x - cols[0] + cols[2], y);
    for (int x = 0; x < whole->w; ++x) {
      const uint32_t want = glyphTexel(whole.get(), x, y), got = row[static_cast<size_t>(x)];
      // Two texels that differ only in colour while both are fully transparent count as equal.
      if (want != got && ((want | got) >> 24) != 0) return false;
    }
  }
  return true;
}

}  // namespace ink
