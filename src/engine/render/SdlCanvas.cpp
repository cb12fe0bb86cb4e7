/*
 * Collects shapes, sprites and text as coloured triangles in output pixels, and draws them in as
 * few batches as call order allows. Shapes pass through tessellator_, images through texturedQuad,
 * and both append to batch_. flush() hands the batch to rasterizer_, which writes straight into a
 * surface, or to SDL's geometry call. The batch is drawn with the texture, clip and target in
 * force at the flush, so whatever changes one of these flushes first. A frame runs from beginFrame
 * to endFrame.
 */
#include "engine/render/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/AssetFolder.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"

namespace ink {

// flush() passes SDL pointers into RenderVertex and casts its colour to SDL_Color, so a layout
// that drifts apart has to stop the build.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));

namespace {

// CPU copies of images are only needed where our rasteriser fills: software renderers.
bool wantsPixels(SDL_Renderer* renderer, const SdlCanvasConfig& config) {
  SDL_RendererInfo info;
  return config.ownRasterizer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A configured root is used whole; sub is appended only to the default asset folder.
std::string rootOr(const std::string& root, const char* sub) {
  return root.empty() ? findAssetFolder() + "/" + sub : root;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const SdlCanvasConfig& config)
    : renderer_(renderer),
      allowOwnRasterizer_(config.ownRasterizer),
      sprites_(std::make_unique<SpriteLibrary>(renderer, rootOr(config.spriteRoot, "sprites"),
                                               wantsPixels(renderer, config))),
      text_(std::make_unique<TextRenderer>(renderer, rootOr(config.fontRoot, "fonts"), config.textCacheBytes,
                                           wantsPixels(renderer, config))) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Queued triangles hold coordinates into atlas pages, so they must be drawn before a page is
  // reused or dropped, or they would sample other content. Both callbacks capture this, which ties
  // them to the canvas's address.
  text_->setBeforePageReuse([this] { flush(); });
  sprites_->setBeforePageDrop([this] { flush(); });
  batch_.vertices.reserve(16384);
  batch_.indices.reserve(32768);
}

// Defined here, where SpriteLibrary and TextRenderer are complete types, as unique_ptr needs in
// order to delete them.
SdlCanvas::~SdlCanvas() = default;

Vec2 SdlCanvas::pixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlCanvas::clear(Color color) {
  // Triangles queued before the clear must not end up on top of it.
  flush();
  Rgba8 c = toRgba8(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::setClip(const std::optional<Rect>& pixels) {
  flush();
  clipped_ = pixels.has_value();
  if (!clipped_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // A pixel is in when its centre is: the first column is ceil(left - 0.5), the end ceil(right - 0.5).
  const Vec2 size = pixelSize();
  // A left edge at 10.4 gives ceil(9.9) = 10, one at 10.6 gives ceil(10.1) = 11. Two clips meeting
  // at the same edge compute the same column for it, so they neither overlap nor leave a gap.
  // Clamping comes first to keep the result within the output.
  auto edge = [](float v, float limit) { return static_cast<int>(std::ceil(std::clamp(v, 0.0f, limit) - 0.5f)); };
  clipX0_ = edge(pixels->x, size.x);
  // A rectangle with negative size, or one thinner than a pixel, becomes an empty range instead of
  // a negative width.
  clipX1_ = std::max(clipX0_, edge(pixels->x + pixels->w, size.x));
  clipY0_ = edge(pixels->y, size.y);
  clipY1_ = std::max(clipY0_, edge(pixels->y + pixels->h, size.y));
  const SDL_Rect r{clipX0_, clipY0_, clipX1_ - clipX0_, clipY1_ - clipY0_};
  SDL_RenderSetClipRect(renderer_, &r);
}

namespace {
// A texture with user data offers a white texel that shapes can sample; null, for no texture or no
// user data, means shapes can't share its batch.
const WhiteTexel* whiteTexelOf(SDL_Texture* texture) {
  return texture ? static_cast<const WhiteTexel*>(SDL_GetTextureUserData(texture)) : nullptr;
}
}  // namespace

// Makes texture and pixels current for the vertices added next. Call it before adding vertices or
// noting an index into the batch: a flush in here empties the batch and makes earlier indices
// meaningless.
void SdlCanvas::useTexture(SDL_Texture* texture, const PixelImage& pixels) {
  // Shapes waiting untextured join an atlas page's batch by its white texels (a renderer of
  // our own rasteriser fills shapes apart: it has no textures).
  if (!direct_ && !batchTexture_ && !batch_.empty() && whiteTexelOf(texture)) {
    batchTexture_ = texture;
    batchPixels_ = pixels;
    // The waiting shapes were queued for untextured drawing, so every vertex from 0 on now needs
    // the white texel's coordinates. Sampling white leaves their colours unchanged.
    whiten(0);
    return;
  }
  // Pages drawn only by our rasteriser have no texture: their pixels tell them apart.
  if (texture != batchTexture_ || pixels.pixels != batchPixels_.pixels) {
    flush();
    batchTexture_ = texture;
    batchPixels_ = pixels;
  }
}

// Lets shapes stay in the current image batch when its texture has a white texel, which saves a
// flush each time shapes and images alternate. The shape methods share one order: call this, note
// the vertex count, tessellate, then whiten from that count on. Without the last step the new
// vertices would sample arbitrary parts of the page.
void SdlCanvas::useShapeTexture() {
  if (!direct_ && whiteTexelOf(batchTexture_)) return;
  useTexture(nullptr);
}

void SdlCanvas::whiten(size_t first) {
  const WhiteTexel* white = whiteTexelOf(batchTexture_);
  if (!white) return;
  for (size_t i = first; i < batch_.vertices.size(); ++i) {
    batch_.vertices[i].u = white->u;
    batch_.vertices[i].v = white->v;
  }
}

void SdlCanvas::setSoftwareTarget(SDL_Surface* surface) {
  // What is queued belongs to the old target, so it goes out before direct_ changes.
  flush();
  direct_ = nullptr;
  if (surface && allowOwnRasterizer_) {
    Uint32 f = surface->format->format;
    // Both formats are 32 bits a pixel with red, green and blue in the same places, so pixels can
    // be written as ARGB words. With other formats direct_ stays null and drawing goes through
    // SDL.
    if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888) direct_ = surface;
  }
  // Drawing into the surface ourselves, from the CPU copies, atlas pages need no SDL texture.
  sprites_->setTexturesWanted(direct_ == nullptr);
  text_->setTexturesWanted(direct_ == nullptr);
}

void SdlCanvas::setSoftwareTargetSource(std::function<SDL_Surface*()> source) {
  // The source is asked now and again in each beginFrame, so a surface replaced between frames is
  // picked up. An empty function returns drawing to SDL.
  directSource_ = std::move(source);
  setSoftwareTarget(directSource_ ? directSource_() : nullptr);
}

void SdlCanvas::flush() {
  if (batch_.empty()) return;
  if (clipped_ && (clipX1_ <= clipX0_ || clipY1_ <= clipY0_)) {  // SDL reads an empty clip as none
    batch_.clear();
    return;
  }
  if (direct_ && (!batchTexture_ || batchPixels_)) {  // shapes, or images with CPU copies
    // Whatever SDL still has queued (clears, textured quads) goes first to keep call order.
    SDL_RenderFlush(renderer_);
    bool locked = SDL_MUSTLOCK(direct_) && SDL_LockSurface(direct_) == 0;
    // SDL gives the pitch in bytes; dividing by 4 turns it into 32-bit pixels.
    PixelTarget t{static_cast<uint32_t*>(direct_->pixels), direct_->pitch / 4, direct_->w, direct_->h};
    if (clipped_) {
      t.clipX0 = clipX0_;
      t.clipY0 = clipY0_;
      t.clipX1 = clipX1_;
      t.clipY1 = clipY1_;
    }
    rasterizer_.draw(batch_, t, batchPixels_);
    if (locked) SDL_UnlockSurface(direct_);
    ++drawCalls_;
    triangles_ += batch_.triangleCount();
    // Counts indices, not stored vertices: a quad of two triangles adds 6 although it stores 4.
    vertices_ += static_cast<long>(batch_.indices.size());
    batch_.clear();
    return;
  }
  // Reached without a direct surface, or when the batch's texture has no CPU copy to rasterise
  // from.
  const RenderVertex* v = batch_.vertices.data();
  constexpr int stride = sizeof(RenderVertex);
  SDL_RenderGeometryRaw(renderer_, batchTexture_, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->color), stride,
                        &v->u, stride, batch_.vertexCount(), batch_.indices.data(),
                        static_cast<int>(batch_.indices.size()), sizeof(int));
  ++drawCalls_;
  triangles_ += batch_.triangleCount();
  vertices_ += static_cast<long>(batch_.indices.size());
  batch_.clear();
}

long SdlCanvas::textureUploads() const { return sprites_->uploads() + text_->uploads(); }
size_t SdlCanvas::textureUploadBytes() const { return sprites_->uploadBytes() + text_->uploadBytes(); }

// The returned reference is to pixels_, which the next call overwrites, so use it up before
// converting more points.
const std::vector<Vec2>& SdlCanvas::toPixels(std::span<const Vec2> points) {
  pixels_.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) pixels_[i] = view_.apply(points[i]);
  return pixels_;
}

void SdlCanvas::polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  useShapeTexture();
  const size_t first = batch_.vertices.size();
  tessellator_.stroke(batch_, toPixels(points), pixelWidth(width), toRgba8(color), closed);
  whiten(first);
}

void SdlCanvas::line(Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 pts[2] = {a, b};
  polyline(pts, width, color, false);
}

void SdlCanvas::polylineVarying(std::span<const Vec2> points, std::span<const float> widths,
                                std::span<const Color> colors) {
  if (points.empty() || widths.empty() || colors.empty()) return;
  useShapeTexture();
  const size_t first = batch_.vertices.size();
  widths_.resize(widths.size());
  // Widths arrive in the same units as the points, so they are scaled to pixels along with them;
  // the member buffers keep their capacity between calls.
  for (size_t i = 0; i < widths.size(); ++i) widths_[i] = pixelWidth(widths[i]);
  colors_.resize(colors.size());
  for (size_t i = 0; i < colors.size(); ++i) colors_[i] = toRgba8(colors[i]);
  tessellator_.stroke(batch_, toPixels(points), widths_, colors_, false);
  whiten(first);
}

void SdlCanvas::circle(Vec2 center, float radius, Color color) {
  useShapeTexture();
  const size_t first = batch_.vertices.size();
  tessellator_.circle(batch_, view_.apply(center), pixelWidth(radius), toRgba8(color));
  whiten(first);
}

void SdlCanvas::ring(Vec2 center, float radius, float width, Color color) {
  useShapeTexture();
  const size_t first = batch_.vertices.size();
  tessellator_.ring(batch_, view_.apply(center), pixelWidth(radius), pixelWidth(width), toRgba8(color));
  whiten(first);
}

void SdlCanvas::polygon(std::span<const Vec2> points, Color color) {
  useShapeTexture();
  const size_t first = batch_.vertices.size();
  const Rgba8 c[1] = {toRgba8(color)};
  tessellator_.polygon(batch_, toPixels(points), c);
  whiten(first);
}

void SdlCanvas::polygonGradient(std::span<const Vec2> points, std::span<const Color> colors) {
  // Besides drawing nothing, this protects the size() - 1 below, which would wrap around for an
  // empty span.
  if (colors.empty()) return;
  useShapeTexture();
  const size_t first = batch_.vertices.size();
  colors_.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // With fewer colours than points the last one repeats: two colours on four points give c0, c1,
    // c1, c1.
    colors_[i] = toRgba8(colors[i < colors.size() ? i : colors.size() - 1]);
  }
  tessellator_.polygon(batch_, toPixels(points), colors_);
  whiten(first);
}

namespace {
struct ClipVertex {
  Vec2 p, uv;
};
// Clips a convex polygon against one side of the output rectangle (Sutherland-Hodgman),
// interpolating texture coordinates along the cut edges.
template <class Inside, class Cut>
int clipAgainst(const ClipVertex* in, int n, ClipVertex* out, Inside inside, Cut cut) {
  // Walks the edges a to b, keeping a when it is inside and adding the cut point where an edge
  // crosses the line. A square with one corner outside thus comes out with 5 vertices.
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    bool ia = inside(a.p), ib = inside(b.p);
    if (ia) out[m++] = a;
    // The ends are on different sides here, so they differ in the tested coordinate and cut
    // doesn't divide by zero.
    if (ia != ib) {
      float t = cut(a.p, b.p);
      out[m++] = {lerp(a.p, b.p, t), lerp(a.uv, b.uv, t)};
    }
  }
  return m;
}
}  // namespace

void SdlCanvas::texturedQuad(SDL_Texture* texture, const PixelImage& pixels, const Vec2 (&corners)[4],
                             const Vec2 (&uvs)[4], Color tint) {
  useTexture(texture, pixels);
  Rgba8 c = toRgba8(tint);
  Vec2 size = pixelSize();
  // The bounds lie one pixel outside the output, which keeps the edges made by cutting out of
  // view.
  const float x0 = -1.0f, y0 = -1.0f, x1 = size.x + 1.0f, y1 = size.y + 1.0f;
  bool inside = true;
  for (const Vec2& p : corners) inside = inside && p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
  if (inside) {
    int base = batch_.add(corners[0], c, uvs[0]);
    for (int i = 1; i < 4; ++i) batch_.add(corners[i], c, uvs[i]);
    batch_.quad(base, base + 1, base + 2, base + 3);
    return;
  }
  // Quads reaching past the output (wide backgrounds) are cut to it: less work for every
  // backend, and SDL's software renderer reads outside textures for far-off vertices.
  // Axis-aligned quads stay rectangles (SDL's software renderer draws general textured
  // triangles of large textures with visible shear); texture coordinates follow the quad's
  // own affine mapping.
  auto axisAligned = [&] {
    for (int i = 0; i < 4; ++i) {
      Vec2 d = corners[(i + 1) % 4] - corners[i];
      // An edge fails only if it moves more than 0.01 pixel in both directions, so quarter turns
      // and mirrored quads still count as axis-aligned.
      if (std::fabs(d.x) > 0.01f && std::fabs(d.y) > 0.01f) return false;
    }
    return true;
  };
  if (axisAligned()) {
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    float cx0 = std::max(minX, x0), cx1 = std::min(maxX, x1), cy0 = std::max(minY, y0), cy1 = std::min(maxY, y1);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    // uv = uvs[0] + A * (p - corners[0]), A solved from the two edges at corner 0.
    Vec2 e1 = corners[1] - corners[0], e3 = corners[3] - corners[0];
    Vec2 t1 = uvs[1] - uvs[0], t3 = uvs[3] - uvs[0];
    float det = e1.x * e3.y - e3.x * e1.y;
    // A quad without area has no inverse mapping and covers nothing.
    if (std::fabs(det) < 1e-6f) return;
    // Solves d = a * e1 + b * e3 by Cramer's rule. For a quad 200 wide and 100 high from (0,0),
    // det is 20000; a cut at x = 101, y = 0 gives a = 101 * 100 / 20000 = 0.505 and b = 0, so the
    // texture stops just past its middle.
    auto mapUv = [&](Vec2 p) {
      Vec2 d = p - corners[0];
      float a = (d.x * e3.y - e3.x * d.y) / det;  // along edge 0-1
      float b = (e1.x * d.y - d.x * e1.y) / det;  // along edge 0-3
      return uvs[0] + t1 * a + t3 * b;
    };
    // These corners run from minimum to maximum whatever way the quad was turned; mirroring and
    // quarter turns survive because mapUv works from the original corners.
    const Vec2 rect[4] = {{cx0, cy0}, {cx1, cy0}, {cx1, cy1}, {cx0, cy1}};
    int base = batch_.add(rect[0], c, mapUv(rect[0]));
    for (int i = 1; i < 4; ++i) batch_.add(rect[i], c, mapUv(rect[i]));
    batch_.quad(base, base + 1, base + 2, base + 3);
    return;
  }
  // Clipping a convex polygon against one line adds at most one vertex, so four passes turn 4 into
  // at most 8 and fit these arrays.
  ClipVertex a[12], b[12];
  for (int i = 0; i < 4; ++i) a[i] = {corners[i], uvs[i]};
  int n = 4;
  // The passes alternate between a and b, so the result of the fourth is back in a. Each pass
  // needs the count from the one before.
  n = clipAgainst(
      a, n, b, [&](Vec2 p) { return p.x >= x0; }, [&](Vec2 p, Vec2 q) { return (x0 - p.x) / (q.x - p.x); });
  n = clipAgainst(
      b, n, a, [&](Vec2 p) { return p.x <= x1; }, [&](Vec2 p, Vec2 q) { return (x1 - p.x) / (q.x - p.x); });
  n = clipAgainst(
      a, n, b, [&](Vec2 p) { return p.y >= y0; }, [&](Vec2 p, Vec2 q) { return (y0 - p.y) / (q.y - p.y); });
  n = clipAgainst(
      b, n, a, [&](Vec2 p) { return p.y <= y1; }, [&](Vec2 p, Vec2 q) { return (y1 - p.y) / (q.y - p.y); });
  if (n < 3) return;
  int base = batch_.add(a[0].p, c, a[0].uv);
  for (int i = 1; i < n; ++i) batch_.add(a[i].p, c, a[i].uv);
  // The clipped polygon is still convex, so a fan from its first vertex covers it.
  for (int i = 1; i + 1 < n; ++i) batch_.tri(base, base + i, base + i + 1);
}

SpriteId SdlCanvas::findSprite(std::string_view name) { return sprites_->find(name); }

const SpriteInfo* SdlCanvas::spriteInfo(SpriteId id) const { return sprites_->info(id); }

int SdlCanvas::spriteCount() const { return sprites_->count(); }

int SdlCanvas::spriteRasterCount() const { return sprites_->rasterCount(); }
int SdlCanvas::spriteAtlasPageCount() const { return sprites_->atlasPageCount(); }
size_t SdlCanvas::spriteAtlasBytes() const { return sprites_->atlasBytes(); }

bool SdlCanvas::prepareSprite(SpriteId id, float pixelsPerUnit) {
  SpriteLibrary::Region r;
  // Asking for the region does the preparing; the region itself is dropped, and only success is
  // reported.
  return sprites_->region(id, pixelsPerUnit, r);
}

void SdlCanvas::sprite(SpriteId id, const Affine& model, Color tint, const Rect& clip01) {
  const SpriteInfo* info = sprites_->info(id);
  if (!info || tint.a <= 0.0f) return;
  auto clamp01 = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
  // clip01 is in fractions of the sprite with y from the bottom, so a height of 0.25 from y = 0
  // keeps the lowest quarter.
  float fx0 = clamp01(clip01.x), fx1 = clamp01(clip01.x + clip01.w);
  float fy0 = clamp01(clip01.y), fy1 = clamp01(clip01.y + clip01.h);
  if (fx1 <= fx0 || fy1 <= fy0) return;
  Affine m = view_ * model;
  SpriteLibrary::Region r;
  // The combined scale is the number of pixels per sprite unit, which selects the density of the
  // image to draw from.
  if (!sprites_->region(id, m.uniformScale(), r)) return;
  // Only the rows the image keeps (fy runs up from the bottom, r.top and r.bottom down).
  fy0 = std::max(fy0, 1.0f - r.bottom);
  // With r.top = 0.2 and r.bottom = 0.9, fy is limited to 0.1 to 0.8.
  fy1 = std::min(fy1, 1.0f - r.top);
  if (fy1 <= fy0) return;
  // Sprites are authored y up; a y-down space (view keeps orientation) flips them back upright.
  float up = view_.determinant() < 0.0f ? 1.0f : -1.0f;
  // Puts the pivot at the model's origin: with pivot.x = 0.5 and size.x = 40, fx 0 and 1 land at
  // -20 and 20.
  auto local = [&](float fx, float fy) {
    return m.apply({(fx - info->pivot.x) * info->size.x, up * (fy - info->pivot.y) * info->size.y});
  };
  // v1 belongs to the bottom and v0 to the top, since image rows run down while fy runs up. Both
  // refer to the full height, so trimming fy trims the texture by the same share.
  auto uv = [&](float fx, float fy) { return Vec2{lerpf(r.u0, r.u1, fx), lerpf(r.v1, r.v0, fy)}; };
  const Vec2 corners[4] = {local(fx0, fy0), local(fx1, fy0), local(fx1, fy1), local(fx0, fy1)};
  const Vec2 uvs[4] = {uv(fx0, fy0), uv(fx1, fy0), uv(fx1, fy1), uv(fx0, fy1)};
  texturedQuad(r.texture, r.pixels, corners, uvs, tint);
}

void SdlCanvas::prepareSprite(SpriteId id, const Affine& model) {
  // The same density a draw at `model` asks for (see sprite()).
  SpriteLibrary::Region r;
  if (sprites_->info(id)) sprites_->region(id, (view_ * model).uniformScale(), r);
}

Vec2 SdlCanvas::text(const TextStyle& style, std::string_view utf8, const Affine& model) {
  Affine m = view_ * model;
  float scale = m.uniformScale();
  // Written as negated comparisons so that a NaN opacity or scale is rejected too.
  if (utf8.empty() || scale <= 0.0f || !(style.opacity > 0.0f) || !(style.scale > 0.0f)) return {0, 0};
  const TextRenderer::Image* img = text_->get(style, utf8, scale);
  if (!img) return {0, 0};
  // The image is measured in pixels; inv brings its sizes back to the model's units.
  float inv = 1.0f / scale;
  float x0 = 0.0f;
  // At scale 2 a centred box 80 pixels wide starts at -20 units. Alignment uses boxWidth, while
  // the quad uses the image's own width.
  if (style.align == TextAlign::Center) x0 = -0.5f * img->boxWidth * inv;
  if (style.align == TextAlign::Right) x0 = -img->boxWidth * inv;
  float up = view_.determinant() < 0.0f ? 1.0f : -1.0f;
  // The baseline sits at y = 0: with baseline 12, height 16 and scale 2, top is 6 and bottom is
  // -2.
  float top = img->baseline * inv, bottom = top - img->height * inv;
  float x1 = x0 + img->width * inv;
  // The style's scale stretches the image's quad about the origin; the image stays as made.
  const Affine quad = style.scale == 1.0f ? m : m * Affine::scale({style.scale, style.scale});
  Vec2 corners[4] = {quad.apply({x0, up * bottom}), quad.apply({x1, up * bottom}), quad.apply({x1, up * top}),
                     quad.apply({x0, up * top})};
  if (style.scale == 1.0f && std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
    // Unrotated text lands on whole pixels, one texel per pixel: sharp, and a plain blit.
    Vec2 lo{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
    // Only the low corner is rounded and the whole image size added to it; rounding both corners
    // separately could stretch the text by a pixel.
    lo = {std::round(lo.x), std::round(lo.y)};
    Vec2 hi = lo + Vec2{static_cast<float>(img->width), static_cast<float>(img->height)};
    // lo and hi have lost the direction of the axes, so mirroring is read from the unsnapped
    // corners and restored by swapping edges.
    bool flipX = corners[1].x<corners[0].x, flipY = corners[2].y> corners[0].y;
    float l = flipX ? hi.x : lo.x, r = flipX ? lo.x : hi.x;
    float t = flipY ? hi.y : lo.y, b = flipY ? lo.y : hi.y;  // t: pixel row of the image's top
    corners[0] = {l, b};
    corners[1] = {r, b};
    corners[2] = {r, t};
    corners[3] = {l, t};
  }
  const Color tint(1, 1, 1, std::min(1.0f, style.opacity));
  // Without segments this single quad is the whole image, and the loop further down has nothing to
  // do.
  if (img->segments.empty()) {
    const Vec2 uvs[4] = {{img->u0, img->v1}, {img->u1, img->v1}, {img->u1, img->v0}, {img->u0, img->v0}};
    texturedQuad(img->texture, img->pixels, corners, uvs, tint);
  }
  // A number from glyph images: the image's quad cut at the pieces' columns. Rasterisers place
  // vertices on a sub-pixel grid; each cut corner goes on it with the texture coordinates of
  // where it lands, so every piece samples as the whole quad would.
  auto onGrid = [](Vec2 p) { return Vec2{std::round(p.x * 16.0f) / 16.0f, std::round(p.y * 16.0f) / 16.0f}; };
  // The whole quad is snapped as well, so pieces are measured against the position where it would
  // land. For example, 10.3 becomes 165 / 16 = 10.3125.
  const Vec2 origin = onGrid(corners[0]), across = onGrid(corners[1]) - origin, rise = onGrid(corners[3]) - origin;
  const float det = across.x * rise.y - across.y * rise.x;
  for (const GlyphAtlas::Segment& seg : img->segments) {
    const float t0 = seg.x0 / static_cast<float>(img->width), t1 = seg.x1 / static_cast<float>(img->width);
    const float fs[4] = {t0, t1, t1, t0}, ft[4] = {0, 0, 1, 1};
    Vec2 piece[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
      Vec2 p = corners[0] + (corners[1] - corners[0]) * fs[i] + (corners[3] - corners[0]) * ft[i];
      float s = fs[i], t = ft[i];
      // A collapsed quad can't be solved for s and t, so its pieces keep their unsnapped corners
      // and plain fractions.
      if (std::fabs(det) > 1e-6f) {
        p = onGrid(p);
        const Vec2 d = p - origin;
        // Recovers the fractions across and up the snapped quad from where the corner landed; they
        // differ slightly from fs and ft.
        s = (d.x * rise.y - d.y * rise.x) / det;
        t = (across.x * d.y - across.y * d.x) / det;
      }
      piece[i] = p;
      // Rescales s from the whole image to this piece: with t0 = 0.25 and t1 = 0.5, s = 0.26 gives
      // k = 0.04. Snapping can push k a little outside 0 to 1, and it is left unclamped so that
      // neighbouring pieces follow the same mapping.
      const float k = t1 > t0 ? (s - t0) / (t1 - t0) : 0.0f;
      uvs[i] = {seg.u0 + (seg.u1 - seg.u0) * k, seg.v1 + (seg.v0 - seg.v1) * t};
    }
    texturedQuad(seg.texture, seg.pixels, piece, uvs, tint);
  }
  // Returns the layout box in the model's units, which can differ from the size of the drawn quad.
  return {img->boxWidth * inv * style.scale, img->lineHeight * inv * style.scale};
}

void SdlCanvas::prepareText(const TextStyle& style, std::string_view utf8, const Affine& model) {
  const float scale = (view_ * model).uniformScale();
  // Passes get() the same density as text() does, so a later draw with the same view and model
  // asks for the same image. style.scale stays out of the density in both.
  if (!utf8.empty() && scale > 0.0f) text_->get(style, utf8, scale);
}

Vec2 SdlCanvas::measureText(const TextStyle& style, std::string_view utf8) {
  float scale = view_.uniformScale();
  if (scale <= 0.0f) return {0, 0};
  // Measured in pixels at the view's density and divided back into units, so the result doesn't
  // include a model transform.
  return text_->measure(style, utf8, scale) / scale * style.scale;
}

int SdlCanvas::textRenders() const { return text_->renders(); }

int SdlCanvas::textAtlasPageCount() const { return text_->atlasPageCount(); }

bool SdlCanvas::fontCovers(std::string_view face, std::string_view utf8) { return text_->covers(face, utf8); }

void SdlCanvas::beginFrame() {
  // The target and clip calls both flush, so anything left from before is drawn and counted before
  // the counters are zeroed below.
  if (directSource_) setSoftwareTarget(directSource_());
  setClip(std::nullopt);
  sprites_->newFrame();
  drawCalls_ = 0;
  triangles_ = 0;
  vertices_ = 0;
}

void SdlCanvas::endFrame() {
  // Queued quads still refer to text pages, so they are drawn before text_ closes its frame.
  flush();
  text_->endFrame();
}

}  // namespace ink
