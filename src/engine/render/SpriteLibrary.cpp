#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SvgHeader.h"
#include "engine/render/SvgRasterizer.h"

namespace ink {

namespace {

// An SVG of 250 x 400 pixels therefore gets a size of 2.5 x 4 units.
constexpr float kSvgPixelsPerUnit = 100.0f;

bool isSvg(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, const std::string& root, bool keepPixels)
    : renderer_(renderer), atlas_(std::make_unique<AtlasPages>(renderer, 2048, 1 << 20, keepPixels)) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
    if (!it->is_regular_file(ec) || !isSvg(it->path())) continue;
    fs::path rel = it->path().lexically_relative(root);
    rel.replace_extension();
    Entry e;
    e.info.name = rel.generic_string();
    e.path = it->path().string();
    sprites_.push_back(std::move(e));
  }
  // Ids follow name order so they do not depend on the file system's listing order.
  std::sort(sprites_.begin(), sprites_.end(), [](const Entry& a, const Entry& b) { return a.info.name < b.info.name; });
  for (size_t i = 0; i < sprites_.size(); ++i) {
    byName_.emplace(sprites_[i].info.name, static_cast<SpriteId>(i));
  }
}

SpriteLibrary::~SpriteLibrary() = default;

SpriteId SpriteLibrary::find(std::string_view name) const {
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  // A misspelled or missing sprite draws nothing: say so, once per name.
  if (!name.empty() && reported_.emplace(name).second)
    logLine("sprite '" + std::string(name) + "' is not known; drawn as nothing");
  return kNoSprite;
}

bool SpriteLibrary::sizeOf(const Entry& e) {
  if (e.sized) return e.usable;
  e.sized = true;
  const auto px = svgFilePixelSize(e.path);
  e.usable = px.has_value();
  if (px)
    e.info.size = *px / kSvgPixelsPerUnit;
  else
    logLine("sprite: " + e.path + ": no size in its <svg> element; drawn as nothing");
  return e.usable;
}

const SpriteInfo* SpriteLibrary::info(SpriteId id) const {
  if (id < 0 || id >= count()) return nullptr;
  const Entry& e = sprites_[static_cast<size_t>(id)];
  return sizeOf(e) ? &e.info : nullptr;
}

// Failed rasterisations stay in regions_ with page -1 and are not counted.
int SpriteLibrary::imageCount() const {
  return static_cast<int>(
      std::count_if(regions_.begin(), regions_.end(), [](const auto& r) { return r.second.page >= 0; }));
}

std::vector<SpriteLibrary::HeldImage> SpriteLibrary::heldImages() const {
  std::vector<HeldImage> out;
  for (const auto& [key, c] : regions_) {
    if (c.page < 0) continue;
    HeldImage h;
    // The upper half of the key is the sprite id, see region(). The name is a view into sprites_,
    // so a report must not outlive the library.
    h.name = sprites_[static_cast<size_t>(key >> 32)].info.name;
    h.page = c.page;
    h.large = c.largeBytes > 0;
    h.framesIdle = frame_ - c.lastUsed;
    h.width = c.width;
    h.height = c.height;
    out.push_back(h);
  }
  return out;
}

int SpriteLibrary::atlasPageCount() const { return atlas_->pageCount(); }
long SpriteLibrary::uploads() const { return atlas_->uploads(); }
size_t SpriteLibrary::uploadBytes() const { return atlas_->uploadBytes(); }
size_t SpriteLibrary::atlasBytes() const { return atlas_->bytes(); }
int SpriteLibrary::largeImageCount() const { return atlas_->ownPageCount(); }
size_t SpriteLibrary::largeImageBytes() const { return atlas_->ownBytes(); }

// Rows from the first to the last with a texel that is not fully transparent, with one empty row
// kept on either side (filtering reads it); the whole image if it is not 32-bit with alpha.
void SpriteLibrary::contentRows(SDL_Surface* image, int& top, int& bottom) {
  top = 0;
  bottom = image->h;
  const uint32_t alpha = image->format->Amask;
  if (image->format->BytesPerPixel != 4 || alpha == 0) return;
  const bool locked = SDL_MUSTLOCK(image) && SDL_LockSurface(image) == 0;
  auto empty = [&](int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) +
                                                        static_cast<size_t>(y) * image->pitch);
    return std::none_of(row, row + image->w, [alpha](uint32_t px) { return (px & alpha) != 0; });
  };
  int first = 0, last = image->h - 1;
  while (first <= last && empty(first)) ++first;
  while (last >= first && empty(last)) --last;
  if (locked) SDL_UnlockSurface(image);
  if (first > last) return;  // nothing drawn at all: kept as it is
  top = std::max(0, first - 1);
  bottom = std::min(image->h, last + 2);
}

bool SpriteLibrary::region(SpriteId id, float pixelsPerUnit, Region& out) {
  if (id < 0 || id >= count() || !(pixelsPerUnit > 0.0f)) return false;
  int step = static_cast<int>(std::ceil(std::log2(pixelsPerUnit) * 2.0f - 1e-3f));
  step = std::clamp(step, -20, 40);
  uint64_t key = (static_cast<uint64_t>(id) << 32) | static_cast<uint32_t>(step + 1000);
  if (auto it = regions_.find(key); it != regions_.end()) {
    it->second.lastUsed = frame_;
    out = it->second.region;
    return out.texture || out.pixels;
  }
  Entry& e = sprites_[static_cast<size_t>(id)];
  if (!sizeOf(e)) return false;
  float ppu = std::exp2(static_cast<float>(step) * 0.5f);
  float w = e.info.size.x * ppu, h = e.info.size.y * ppu;
  // nanosvg may round the size up by a pixel: leave it room.
  float limit = static_cast<float>(atlas_->maxImageSize() - 2);
  float shrink = std::min(1.0f, limit / std::max(w, h));
  int pw = std::max(1, static_cast<int>(std::ceil(w * shrink)));
  int ph = std::max(1, static_cast<int>(std::ceil(h * shrink)));
  Cached c;
  c.lastUsed = frame_;
  Region& r = c.region;
  if (atlas_->needsOwnPage(pw, ph)) {
    c.largeBytes = static_cast<size_t>(pw) * ph * 4;
    makeRoomForLargeImage(c.largeBytes);
  }
  SvgRasterizer::Image img = SvgRasterizer::rasterize(e.path, pw, ph);
  // A large image (a background) keeps only its rows that hold texels.
  int top = 0, bottom = img ? img->h : 0;
  if (img && c.largeBytes > 0) contentRows(img.get(), top, bottom);
  sdl::Surface kept;
  if (img && (top > 0 || bottom < img->h))
    kept.reset(
        SDL_CreateRGBSurfaceWithFormatFrom(static_cast<uint8_t*>(img->pixels) + static_cast<size_t>(top) * img->pitch,
                                           img->w, bottom - top, 32, img->pitch, img->format->format));
  SDL_Surface* source = kept ? kept.get() : img.get();
  if (!kept) top = 0, bottom = img ? img->h : 0;
  AtlasPages::Placement p;
  const bool placed = source && (c.largeBytes > 0 ? atlas_->add(source, p) : addShared(source, p));
  if (placed && (p.texture || p.pixels)) {
    // Texture coordinates of the whole image, of which the page holds rows top .. bottom.
    const float perRow = (p.v1 - p.v0) / static_cast<float>(bottom - top), h = static_cast<float>(img->h);
    r = {p.texture, p.pixels, p.u0, p.v0 - perRow * top, p.u1, p.v1 + perRow * (h - bottom), top / h, bottom / h};
    c.largeBytes = c.largeBytes > 0 ? static_cast<size_t>(source->w) * source->h * 4 : 0;
    c.page = p.page;
    c.width = img->w;
    c.height = img->h;
    if (!atlas_->isOwnPage(c.page)) c.largeBytes = 0;
    largeBytes_ += c.largeBytes;
    ++rasterCount_;
  } else {
    c.largeBytes = 0;
    if (!e.failureLogged)
      logLine("sprite: " + e.path + ": could not be drawn (" + SDL_GetError() + "); drawn as nothing");
    e.failureLogged = true;
  }
  out = r;
  regions_.emplace(key, c);  // a failure is remembered too, so it is not retried every frame
  return out.texture || out.pixels;
}

void SpriteLibrary::setTexturesWanted(bool wanted) {
  if (wanted == atlas_->texturesWanted()) return;
  atlas_->setTexturesWanted(wanted);
  // Turning textures off keeps the held images. Turning them on forgets the images only if the
  // atlas reports that it took the request; region() then makes each one again when next asked.
  if (!wanted || !atlas_->texturesWanted()) return;
  // Pages made without textures cannot be drawn by SDL: start again.
  for (const auto& [key, c] : regions_) atlas_->releasePage(c.page);
  regions_.clear();
  largeBytes_ = 0;
}

void SpriteLibrary::newFrame() {
  ++frame_;
  // Over the budgets, what a scene before left goes: large images idle long enough, then
  // shared pages mostly of idle images (the few still drawn are made again on a page in use).
  bool released = false;
  while (largeBytes_ > kLargeImageBytes && dropLeastRecentLargeImage(kIdleFrames)) released = true;
  // Stops when the shared pages fit the budget or when none is idle enough, so the total may stay
  // above it.
  for (int page; sharedBytes() > kSharedImageBytes && (page = idlestSharedPage()) >= 0; released = true)
    dropSharedPage(page, true);
  if (released) trimHeap();
}

// Tries the pages as they are first, then an idle page emptied for reuse if one more page would
// break the budget, and only then lets the atlas go past it. The budget therefore never makes a
// small image fail.
bool SpriteLibrary::addShared(SDL_Surface* image, AtlasPages::Placement& out) {
  if (atlas_->add(image, out, false)) return true;
  if (sharedBytes() + atlas_->sharedPageBytes() > kSharedImageBytes) {
    if (int page = idlestSharedPage(); page >= 0) {
      dropSharedPage(page, false);
      if (atlas_->add(image, out, false)) return true;
    }
  }
  return atlas_->add(image, out, true);
}

size_t SpriteLibrary::sharedBytes() const { return atlas_->bytes() - atlas_->ownBytes(); }

int SpriteLibrary::idlestSharedPage() const {
  struct Use {
    uint64_t newest = 0;    // frame any image of the page was last drawn
    double idleArea = 0.0;  // pixels of images idle kIdleFrames or more
  };
  std::vector<Use> use(static_cast<size_t>(atlas_->pageSlots()));
  for (const auto& [key, c] : regions_) {
    if (c.page < 0 || c.largeBytes > 0) continue;
    Use& u = use[static_cast<size_t>(c.page)];
    u.newest = std::max(u.newest, c.lastUsed);
    if (c.lastUsed + kIdleFrames <= frame_)
      u.idleArea += static_cast<double>(c.width + AtlasPages::kPadding) * (c.height + AtlasPages::kPadding);
  }
  const double pageArea = static_cast<double>(atlas_->sharedPageSize()) * atlas_->sharedPageSize();
  int best = -1;
  for (size_t p = 0; p < use.size(); ++p) {
    const int page = static_cast<int>(p);
    // Not one drawn from in this frame: the pending batch may still use it.
    if (!atlas_->hasPage(page) || atlas_->isOwnPage(page) || use[p].newest >= frame_) continue;
    // A page that no cached image points to keeps newest at 0. It costs nothing to drop, so it
    // wins at once.
    const bool empty = use[p].newest == 0;
    // For a page 1024 pixels on a side, idle images must cover at least 524288 pixels, padding
    // included.
    if (!empty && use[p].idleArea < kMostlyIdle * pageArea) continue;
    if (best < 0 || empty || use[p].idleArea > use[static_cast<size_t>(best)].idleArea) best = page;
    if (empty) break;
  }
  return best;
}

// The flush comes first because pending drawing still refers to the page's pixels. The entries
// must go as well, or region() would keep returning places on a page that has been emptied.
void SpriteLibrary::dropSharedPage(int page, bool release) {
  if (beforeDrop_) beforeDrop_();
  std::erase_if(regions_, [page](const auto& r) { return r.second.page == page; });
  if (release)
    atlas_->releasePage(page);
  else
    atlas_->resetPage(page);
}

void SpriteLibrary::dropImage(std::unordered_map<uint64_t, Cached>::iterator it) {
  if (beforeDrop_) beforeDrop_();
  atlas_->releasePage(it->second.page);
  // Done before the erase, which invalidates the iterator. largeBytes_ has to stay the sum over
  // the entries left.
  largeBytes_ -= it->second.largeBytes;
  regions_.erase(it);
}

// At 4 bytes a pixel, two images of 2048 x 1024 fill the 16 MiB exactly and a third pushes one
// out. If all were drawn this frame none can go, and the budget is exceeded.
void SpriteLibrary::makeRoomForLargeImage(size_t bytes) {
  bool released = false;
  // Never one drawn this frame (idle 1 frame at least): the pending batch may still use it.
  while (largeBytes_ + bytes > kLargeImageBytes && dropLeastRecentLargeImage(1)) released = true;
  if (released) trimHeap();
}

bool SpriteLibrary::dropLeastRecentLargeImage(uint64_t idleFrames) {
  auto victim = regions_.end();
  for (auto it = regions_.begin(); it != regions_.end(); ++it) {
    const Cached& c = it->second;
    // With idleFrames 300, an image last drawn in frame 100 can go from frame 400 on.
    if (c.largeBytes == 0 || c.lastUsed + idleFrames > frame_) continue;
    if (victim == regions_.end() || c.lastUsed < victim->second.lastUsed) victim = it;
  }
  if (victim == regions_.end()) return false;
  dropImage(victim);
  return true;
}

void SpriteLibrary::trimHeap() {
#if defined(__GLIBC__)
  // Freed pages may sit in the heap (glibc serves blocks of a size it has seen freed from
  // there): hand them back before the next scene's images arrive.
  malloc_trim(0);
#endif
}

}  // namespace ink
