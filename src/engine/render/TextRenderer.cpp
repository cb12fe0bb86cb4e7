#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/GeometryBuffer.h"
#include "engine/render/SdlHandles.h"

namespace ink {

namespace {

uint32_t pack(const Color& c) {
  Rgba8 q = toRgba8(c);
  return (uint32_t{q.r} << 24) | (uint32_t{q.g} << 16) | (uint32_t{q.b} << 8) | q.a;
}
SDL_Color unpack(uint32_t v) {
  return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8),
          static_cast<Uint8>(v)};
}
constexpr int kMaxPixelSize = 512;

}  // namespace

size_t TextRenderer::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix((uint64_t(k.face) << 48) ^ (uint64_t(k.pixelSize) << 32) ^ (uint64_t(k.outlinePx) << 16) ^
      uint64_t(k.shadowPx));
  mix((uint64_t(k.color) << 32) | k.outline);
  mix(k.shadow);
  return h;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, const std::string& fontRoot, size_t budget)
    : renderer_(renderer), fonts_(std::make_unique<FontLibrary>(fontRoot)), budget_(budget) {}

TextRenderer::~TextRenderer() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.image.texture);
}

bool TextRenderer::hasFont(std::string_view face) const { return fonts_->has(face); }

bool TextRenderer::covers(std::string_view face, std::string_view utf8) {
  if (!fonts_->has(face)) return false;
  TTF_Font* font = fonts_->font(fonts_->face(face), 16);
  if (!font) return false;
  // Decode UTF-8 by hand; SDL_ttf only answers per code point.
  for (size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > utf8.size()) return false;
    uint32_t cp = len == 1 ? c : c & (0x7f >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    i += static_cast<size_t>(len);
    if (cp > 0x20 && !TTF_GlyphIsProvided32(font, cp)) return false;
  }
  return true;
}

TextRenderer::Key TextRenderer::makeKey(const TextStyle& style, std::string_view utf8,
                                        float ppu) const {
  Key k;
  k.face = fonts_->face(style.font);
  k.pixelSize = std::clamp(static_cast<int>(std::lround(style.size * ppu)), 1, kMaxPixelSize);
  if (style.outlineWidth > 0.0f && style.outline.a > 0.0f) {
    k.outlinePx = std::max(1, static_cast<int>(std::lround(style.outlineWidth * ppu)));
    k.outline = pack(style.outline);
  }
  if (style.shadow.a > 0.0f) {
    k.shadowPx = std::max(1, static_cast<int>(std::lround(k.pixelSize * 0.07f)));
    k.shadow = pack(style.shadow);
  }
  k.color = pack(style.color);
  k.text.assign(utf8);
  return k;
}

Vec2 TextRenderer::measure(const TextStyle& style, std::string_view utf8, float ppu) {
  scratch_ = makeKey(style, utf8, ppu);
  TTF_Font* font = fonts_->font(scratch_.face, scratch_.pixelSize);
  if (!font) return {0, 0};
  int w = 0, h = 0;
  if (!scratch_.text.empty()) TTF_SizeUTF8(font, scratch_.text.c_str(), &w, &h);
  float o = 2.0f * static_cast<float>(scratch_.outlinePx);
  return {static_cast<float>(w) + o, static_cast<float>(TTF_FontHeight(font)) + o};
}

const TextRenderer::Image* TextRenderer::get(const TextStyle& style, std::string_view utf8,
                                             float ppu) {
  scratch_ = makeKey(style, utf8, ppu);
  if (auto it = entries_.find(scratch_); it != entries_.end()) {
    it->second.lastFrame = frame_;
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return &it->second.image;
  }
  Image img;
  std::vector<uint32_t> pixels;
  if (!rasterise(scratch_, img, pixels)) return nullptr;
  ++renders_;
  lru_.push_front(scratch_);
  Entry e;
  e.image = img;
  e.pixels = std::move(pixels);
  e.image.pixels = {e.pixels.data(), img.width, img.width, img.height};  // vector storage moves with the entry
  e.bytes = static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 8u;  // GPU + CPU copy
  e.lastFrame = frame_;
  e.lru = lru_.begin();
  bytes_ += e.bytes;
  auto [it, inserted] = entries_.emplace(scratch_, std::move(e));
  // Over budget: drop what was not used this frame, least recently used first.
  while (bytes_ > budget_ && !lru_.empty()) {
    auto victim = entries_.find(lru_.back());
    if (victim == entries_.end() || victim->second.lastFrame >= frame_) break;
    evict(lru_.back());
  }
  return &it->second.image;
}

void TextRenderer::evict(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  SDL_DestroyTexture(it->second.image.texture);
  bytes_ -= it->second.bytes;
  lru_.erase(it->second.lru);
  entries_.erase(it);
}

void TextRenderer::endFrame() {
  while (bytes_ > budget_ && !lru_.empty()) {
    auto victim = entries_.find(lru_.back());
    if (victim == entries_.end() || victim->second.lastFrame >= frame_) break;
    evict(lru_.back());
  }
  ++frame_;
}

bool TextRenderer::rasterise(const Key& key, Image& out, std::vector<uint32_t>& pixels) {
  TTF_Font* font = fonts_->font(key.face, key.pixelSize);
  if (!font || key.text.empty()) return false;
  const char* s = key.text.c_str();
  sdl::Surface fill(TTF_RenderUTF8_Blended(font, s, unpack(key.color)));
  if (!fill) return false;
  int o = key.outlinePx, sh = key.shadowPx;
  sdl::Surface outline;
  if (o > 0) {
    TTF_SetFontOutline(font, o);
    outline.reset(TTF_RenderUTF8_Blended(font, s, unpack(key.outline)));
    TTF_SetFontOutline(font, 0);
    if (!outline) return false;
  }
  SDL_Surface* base = outline ? outline.get() : fill.get();
  int w = base->w + sh, h = base->h + sh;
  sdl::Surface composite(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!composite) return false;
  SDL_FillRect(composite.get(), nullptr, 0);
  if (sh > 0) {
    // The shadow is the whole silhouette (outline included) in the shadow colour, copied
    // first so the layers above blend onto it.
    if (o > 0) TTF_SetFontOutline(font, o);
    sdl::Surface shadow(TTF_RenderUTF8_Blended(font, s, unpack(key.shadow)));
    TTF_SetFontOutline(font, 0);
    if (shadow) {
      SDL_SetSurfaceBlendMode(shadow.get(), SDL_BLENDMODE_NONE);
      SDL_Rect at{sh, sh, shadow->w, shadow->h};
      SDL_BlitSurface(shadow.get(), nullptr, composite.get(), &at);
    }
  }
  SDL_BlendMode layer = sh > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (outline) {
    SDL_SetSurfaceBlendMode(outline.get(), layer);
    SDL_BlitSurface(outline.get(), nullptr, composite.get(), nullptr);
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{o, o, fill->w, fill->h};
    SDL_BlitSurface(fill.get(), nullptr, composite.get(), &at);
  } else {
    SDL_SetSurfaceBlendMode(fill.get(), layer);
    SDL_BlitSurface(fill.get(), nullptr, composite.get(), nullptr);
  }
  pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int row = 0; row < h; ++row) {
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(composite->pixels) +
                                                        static_cast<size_t>(row) * composite->pitch);
    std::copy(src, src + w, pixels.begin() + static_cast<long>(row) * w);
  }
  premultiply(pixels.data(), pixels.size());
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, composite.get());
  if (!tex) return false;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  out.texture = tex;
  out.width = w;
  out.height = h;
  out.boxWidth = static_cast<float>(base->w);
  out.baseline = static_cast<float>(o + TTF_FontAscent(font));
  out.lineHeight = static_cast<float>(TTF_FontHeight(font) + 2 * o);
  return true;
}

}  // namespace ink
