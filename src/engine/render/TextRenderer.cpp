/*
 * Turns a style and a string into a drawable image, reusing earlier work where it can. A request
 * becomes a key in scratch_, is tried as glyph pieces if it is a changing number, then looked up
 * among the cached texts, and only then rasterised onto an atlas page or into an image of its own.
 * Each use is stamped with frame_, and eviction compares those stamps so that what the current
 * frame draws stays in place. endFrame must close each frame: it brings memory back towards the
 * budget and advances the stamp.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/AtlasPages.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GeometryBuffer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextLayers.h"

namespace ink {

namespace {

// Red goes in the top byte and alpha in the lowest, the order unpack reads back: opaque red is
// 0xff0000ff.
uint32_t pack(const Color& c) {
  Rgba8 q = toRgba8(c);
  return (uint32_t{q.r} << 24) | (uint32_t{q.g} << 16) | (uint32_t{q.b} << 8) | q.a;
}
SDL_Color unpack(uint32_t v) {
  return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v)};
}
constexpr int kMaxPixelSize = 512;
// Small pages, so that the stale ones (hit numbers long gone) can go without taking the HUD's.
constexpr int kPageSize = 512;

}  // namespace

// align is left out of the hash, so keys that differ only in it collide and are told apart by
// operator==.
size_t TextRenderer::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix((uint64_t(k.face) << 48) ^ (uint64_t(k.pixelSize) << 32) ^ (uint64_t(k.outlinePx) << 16) ^ uint64_t(k.shadowPx));
  mix((uint64_t(k.color) << 32) | k.outline);
  mix(k.shadow);
  return h;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, const std::string& fontRoot, size_t budget, bool keepPixels)
    : renderer_(renderer), fonts_(std::make_unique<FontLibrary>(fontRoot)), budget_(budget), keepPixels_(keepPixels) {
  // Pages and texts too big for them share the budget; below one page, every text has its own.
  atlas_ = std::make_unique<AtlasPages>(renderer, kPageSize, 1 << 20, keepPixels);
  if (atlas_->sharedPageBytes() > budget) atlas_.reset();
  // Built on the atlas by reference; the class declares glyphs_ after atlas_, so it is destroyed
  // first.
  if (atlas_) glyphs_ = std::make_unique<GlyphAtlas>(*atlas_);
}

// Only own images have a texture to destroy here; a text on a page holds the page's texture, which
// it shares with the other texts there.
TextRenderer::~TextRenderer() {
  for (auto& [key, e] : entries_) {
    if (e.page < 0 && e.image.texture) SDL_DestroyTexture(e.image.texture);
  }
}

int TextRenderer::atlasPageCount() const { return atlas_ ? atlas_->pageCount() : 0; }
int TextRenderer::ownImageCount() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.page < 0; }));
}
size_t TextRenderer::atlasBytes() const { return atlas_ ? atlas_->bytes() : 0; }

void TextRenderer::setTexturesWanted(bool wanted) {
  // Without CPU copies the textures are the only images there are, so a request to drop them is
  // ignored.
  wanted = wanted || !keepPixels_;
  if (wanted == textures_) return;
  textures_ = wanted;
  if (atlas_) atlas_->setTexturesWanted(wanted);
  if (!wanted) return;
  // Images made without textures cannot be drawn by SDL: they are made again.
  std::vector<Key> bare;
  for (const auto& [key, e] : entries_)
    if (e.page < 0 && !e.image.texture) bare.push_back(key);
  // The keys were collected first because evict erases from entries_, which would invalidate the
  // iterator of a loop over it.
  for (const Key& k : bare) evict(k);
  for (int page = 0; atlas_ && page < atlas_->pageSlots(); ++page)
    if (atlas_->hasPage(page)) emptyPage(page);
}

bool TextRenderer::hasFont(std::string_view face) const { return fonts_->has(face); }

bool TextRenderer::covers(std::string_view face, std::string_view utf8) {
  if (!fonts_->has(face)) return false;
  TTF_Font* font = fonts_->font(fonts_->face(face), 16);
  if (!font) return false;
  // Decode UTF-8 by hand; SDL_ttf only answers per code point.
  for (size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length and the mask below keeps its payload bits. For E2 82 AC, E2
    // >> 4 is 14, so the length is 3; E2 & 0x0f leaves 2, and the next two bytes extend it to 0x82
    // and then 0x20AC. A stray continuation byte gets 0 and, like a sequence cut off by the end of
    // the string, makes the answer false.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > utf8.size()) return false;
    uint32_t cp = len == 1 ? c : c & (0x7f >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    i += static_cast<size_t>(len);
    // Spaces and control characters pass unasked, so a line break does not make a text count as
    // uncovered.
    if (cp > 0x20 && !TTF_GlyphIsProvided32(font, cp)) return false;
  }
  return true;
}

TextRenderer::Key TextRenderer::makeKey(const TextStyle& style, std::string_view utf8, float ppu) const {
  Key k;
  k.face = fonts_->face(style.font);
  k.pixelSize = std::clamp(static_cast<int>(std::lround(style.size * ppu)), 1, kMaxPixelSize);
  // An invisible outline leaves its fields at 0, so styles that differ only in unseen settings
  // share one image. A visible one is at least a pixel: a width of 0.02 at 20 pixels per unit
  // rounds to 0 and becomes 1.
  if (style.outlineWidth > 0.0f && style.outline.a > 0.0f) {
    k.outlinePx = std::max(1, static_cast<int>(std::lround(style.outlineWidth * ppu)));
    k.outline = pack(style.outline);
  }
  if (style.shadow.a > 0.0f) {
    // The offset follows the clamped pixel size: at 24 pixels, 1.68 rounds to 2.
    k.shadowPx = std::max(1, static_cast<int>(std::lround(k.pixelSize * 0.07f)));
    k.shadow = pack(style.shadow);
  }
  k.color = pack(style.color);
  k.text.assign(utf8);
  // A single line looks the same under every alignment, so its key keeps 0 and the image is
  // shared.
  if (k.text.find('\n') != std::string::npos) k.align = static_cast<int>(style.align);
  return k;
}

// Overwrites scratch_, as get does. The box leaves the shadow out but counts the outline on both
// sides.
Vec2 TextRenderer::measure(const TextStyle& style, std::string_view utf8, float ppu) {
  scratch_ = makeKey(style, utf8, ppu);
  TTF_Font* font = fonts_->font(scratch_.face, scratch_.pixelSize);
  if (!font) return {0, 0};
  // Lines are measured one by one: SDL_ttf's size query ignores line breaks.
  int widest = 0, lines = 0;
  std::string_view rest = scratch_.text;
  while (true) {
    size_t nl = rest.find('\n');
    std::string line(rest.substr(0, nl));
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    widest = std::max(widest, w);
    ++lines;
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  float o = 2.0f * static_cast<float>(scratch_.outlinePx);
  // Empty lines count too: "a\n\nb" has three, so with a line skip of 20, a font height of 22 and
  // a 1 pixel outline the box is 2 * 20 + 22 + 2 = 64 high.
  float height = static_cast<float>((lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font));
  return {static_cast<float>(widest) + o, height + o};
}

void TextRenderer::markDrawn(int page) {
  if (page < 0) return;
  // New slots start at 0, and frame_ starts at 1, so a page not yet drawn from never looks used in
  // this frame.
  if (pageDrawn_.size() <= static_cast<size_t>(page)) pageDrawn_.resize(static_cast<size_t>(page) + 1, 0);
  pageDrawn_[static_cast<size_t>(page)] = frame_;
}

// scratch_ holds the key. Glyph images go on pages not drawn from in this frame.
const TextRenderer::Image* TextRenderer::fromGlyphs(const TextStyle& style) {
  // A null result is no error: get goes on to the cached or newly rasterised whole image.
  if (!glyphs_ || !style.changingNumber || !GlyphAtlas::covers(scratch_.text)) return nullptr;
  const GlyphAtlas::Style s{scratch_.face,      scratch_.pixelSize, scratch_.outlinePx, scratch_.shadowPx,
                            scratch_.color,     scratch_.outline,   scratch_.shadow};
  auto mayUse = [this](int page) {
    return static_cast<size_t>(page) >= pageDrawn_.size() || pageDrawn_[static_cast<size_t>(page)] < frame_;
  };
  GlyphAtlas::Line line;
  if (!glyphs_->layout(s, fonts_->font(scratch_.face, scratch_.pixelSize), scratch_.text, frame_, mayUse, line))
    return nullptr;
  // There is one run_ for all numbers, so the returned pointer shows this one only until the next
  // number is laid out.
  run_ = Image{};
  run_.width = line.width;
  run_.height = line.height;
  run_.boxWidth = line.boxWidth;
  run_.baseline = line.baseline;
  run_.lineHeight = line.lineHeight;
  run_.segments = std::move(line.segments);
  for (int page = 0; page < atlas_->pageSlots(); ++page)
    if (glyphs_->lastUse(page) == frame_) markDrawn(page);
  return &run_;
}

// The result points into entries_, whose nodes do not move when the map grows, so it holds until
// the entry is evicted. Eviction for the budget spares entries used in this frame;
// setTexturesWanted may not.
const TextRenderer::Image* TextRenderer::get(const TextStyle& style, std::string_view utf8, float ppu) {
  scratch_ = makeKey(style, utf8, ppu);
  if (const Image* run = fromGlyphs(style)) return run;
  if (auto it = entries_.find(scratch_); it != entries_.end()) {
    it->second.lastFrame = frame_;
    markDrawn(it->second.page);
    // splice moves the node without invalidating the iterator stored in the entry. Stamp and
    // position change together, which keeps lru_ ordered by lastFrame.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return &it->second.image;
  }
  Image img;
  std::vector<uint32_t> pixels;
  int page = -1;
  // A failure is not cached, so the next request for the same text tries again.
  if (!rasterise(scratch_, img, pixels, page)) return nullptr;
  ++renders_;
  lru_.push_front(scratch_);
  Entry e;
  e.image = img;
  e.page = page;
  if (page < 0) {
    e.pixels = std::move(pixels);
    // The view points into the vector's buffer, which keeps its address when the entry is moved
    // into the map.
    if (!e.pixels.empty()) e.image.pixels = {e.pixels.data(), img.width, img.width, img.height};
    // An own image of 100 x 40 with both a CPU copy and a texture costs 32000 bytes. Texts on
    // pages keep 0 here, since totalBytes adds the pages themselves.
    const size_t copies = (e.pixels.empty() ? 0u : 1u) + (img.texture ? 1u : 0u);
    e.bytes = static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4u * copies;
  }
  e.lastFrame = frame_;
  markDrawn(page);
  e.lru = lru_.begin();
  bytes_ += e.bytes;
  auto [it, inserted] = entries_.emplace(scratch_, std::move(e));
  evictOverBudget();
  return &it->second.image;
}

void TextRenderer::evict(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  if (it->second.page < 0 && it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
  bytes_ -= it->second.bytes;
  // key may refer to this very list node, as evictOverBudget passes it, so it must not be read
  // from here on; the map entry goes by iterator.
  lru_.erase(it->second.lru);
  entries_.erase(it);
}

size_t TextRenderer::totalBytes() const { return bytes_ + atlasBytes(); }

// Own images over the budget go, least recently used first, but none used this frame.
void TextRenderer::evictOverBudget() {
  auto k = lru_.end();
  while (totalBytes() > budget_ && k != lru_.begin()) {
    --k;
    auto e = entries_.find(*k);
    if (e == entries_.end()) continue;
    // Everything nearer the front was used at least as recently, so the walk can stop here.
    if (e->second.lastFrame >= frame_) break;
    if (e->second.page >= 0) continue;  // atlas texts are freed a page at a time
    // evict erases the node k stands on, so its follower is kept, and the next --k lands on the
    // entry before the erased one.
    auto next = std::next(k);
    evict(*k);
    k = next;
  }
}

// A page is as fresh as its latest text or glyph use. In frame 10, pages last used in 10, 7 and 4
// give the third; a page without uses counts as 0 and goes first, ties go to the lower slot, and
// -1 means no page can be spared.
int TextRenderer::stalestPage() const {
  if (!atlas_) return -1;
  std::vector<uint64_t> newest(static_cast<size_t>(atlas_->pageSlots()), 0);
  for (const auto& [key, e] : entries_) {
    if (e.page >= 0) newest[static_cast<size_t>(e.page)] = std::max(newest[static_cast<size_t>(e.page)], e.lastFrame);
  }
  for (size_t p = 0; glyphs_ && p < newest.size(); ++p) newest[p] = std::max(newest[p], glyphs_->lastUse(static_cast<int>(p)));
  int best = -1;
  for (size_t p = 0; p < newest.size(); ++p) {
    if (atlas_->hasPage(static_cast<int>(p)) && newest[p] < frame_ &&
        (best < 0 || newest[p] < newest[static_cast<size_t>(best)])) {
      best = static_cast<int>(p);
    }
  }
  return best;
}

void TextRenderer::emptyPage(int page, bool release) {
  // Must come first: pending drawing still refers to the page's present pixels.
  if (beforeReuse_) beforeReuse_();
  std::vector<Key> victims;
  for (const auto& [key, e] : entries_) {
    if (e.page == page) victims.push_back(key);
  }
  for (const Key& k : victims) evict(k);
  // The glyph images go along with the texts, before the page is handed back, or later numbers
  // would be drawn from reused space.
  if (glyphs_) glyphs_->dropPage(page);
  if (release)
    atlas_->releasePage(page);
  else
    atlas_->resetPage(page);
}

void TextRenderer::endFrame() {
  evictOverBudget();
  // Still over (a busy frame opened pages): the stalest pages are freed.
  for (int page; totalBytes() > budget_ && (page = stalestPage()) >= 0;) emptyPage(page, true);
  // Advanced last, so the eviction above still spares what this frame drew.
  ++frame_;
}

bool TextRenderer::rasterise(const Key& key, Image& out, std::vector<uint32_t>& pixels, int& page) {
  TTF_Font* font = fonts_->font(key.face, key.pixelSize);
  if (!font || key.text.empty()) return false;
  const char* s = key.text.c_str();
  bool multiline = key.text.find('\n') != std::string::npos;
  int lines = 1 + static_cast<int>(std::count(key.text.begin(), key.text.end(), '\n'));
  auto render = [&](uint32_t color) {
    if (!multiline) return TTF_RenderUTF8_Blended(font, s, unpack(color));
    // Wrapping at line breaks only, lines aligned inside the block like the block itself.
    static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kAlign[std::clamp(key.align, 0, 2)]);
    return TTF_RenderUTF8_Blended_Wrapped(font, s, unpack(color), 0);
  };
  TextLayers layers;
  layers.fill.reset(render(key.color));
  if (!layers.fill) return false;
  int o = key.outlinePx, sh = key.shadowPx;
  if (o > 0) {
    TTF_SetFontOutline(font, o);
    layers.outline.reset(render(key.outline));
    if (sh > 0) layers.shadow.reset(render(key.shadow));
    // Reset before the failure check, so an early return does not leave the font outlined for
    // later texts. The metrics below are read without the outline as well and add o themselves.
    TTF_SetFontOutline(font, 0);
    if (!layers.outline) return false;
  } else if (sh > 0) {
    layers.shadow.reset(render(key.shadow));
  }
  SDL_Surface* base = layers.outline ? layers.outline.get() : layers.fill.get();
  sdl::Surface composite = composeTextLayers(layers, o, sh);
  if (!composite) return false;
  const int w = composite->w, h = composite->h;
  out.width = w;
  out.height = h;
  out.boxWidth = static_cast<float>(base->w);
  // The outline pushes the fill down by o: an ascent of 19 with a 2 pixel outline puts the
  // baseline at 21. The shadow adds only to the right and bottom, so it does not move it.
  out.baseline = static_cast<float>(o + TTF_FontAscent(font));
  out.lineHeight = static_cast<float>((lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font) + 2 * o);
  if (atlas_ && w <= atlas_->maxImageSize() && h <= atlas_->maxImageSize()) {
    AtlasPages::Placement p;
    bool placed = atlas_->add(composite.get(), p, false);
    // With a budget of 10 MB, 9.5 MB held and 1 MB pages, a new page would overrun, so a stale one
    // is emptied; with 8 MB held this step is skipped and the last try opens a page.
    if (!placed && totalBytes() + atlas_->sharedPageBytes() > budget_) {
      // No room, and no budget for another page: the page drawn least recently is emptied
      // for it, never one drawn from in this frame.
      if (int victim = stalestPage(); victim >= 0) {
        emptyPage(victim);
        placed = atlas_->add(composite.get(), p, false);
      }
    }
    // Every page in use this frame: one more, over the budget until the frame ends.
    if (!placed) placed = atlas_->add(composite.get(), p, true);
    if (placed) {
      page = p.page;
      out.texture = p.texture;
      out.pixels = p.pixels;
      out.u0 = p.u0;
      out.v0 = p.v0;
      out.u1 = p.u1;
      out.v1 = p.v1;
      return true;
    }
  }
  // Tells get that the image is its own, to be counted in bytes_ and destroyed by evict.
  page = -1;
  if (keepPixels_) {
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
      // Copied row by row because the surface's pitch may exceed its width, while get describes
      // the copy with a stride of exactly w.
      const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(composite->pixels) +
                                                          static_cast<size_t>(row) * composite->pitch);
      std::copy(src, src + w, pixels.begin() + static_cast<long>(row) * w);
    }
    // The software spans sample premultiplied pixels. Only the copy is converted: the texture
    // below is made from the composite, whose straight alpha SDL_BLENDMODE_BLEND expects.
    premultiply(pixels.data(), pixels.size());
  }
  // Drawn from the CPU copy by our rasteriser, a texture would be a second copy nobody reads.
  if (!textures_) return true;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, composite.get());
  if (!tex) return false;
  ++ownUploads_;
  ownUploadBytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * 4u;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  out.texture = tex;
  return true;
}

long TextRenderer::uploads() const { return ownUploads_ + (atlas_ ? atlas_->uploads() : 0); }
size_t TextRenderer::uploadBytes() const { return ownUploadBytes_ + (atlas_ ? atlas_->uploadBytes() : 0); }

}  // namespace ink
