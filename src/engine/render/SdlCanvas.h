#pragma once
// Canvas over an SDL_Renderer (window or software surface). Shapes are tessellated with a
// feathered edge and appended to one vertex batch; the batch goes to SDL_RenderGeometry only
// when the texture changes or the frame ends, so draw order is call order and draw calls stay few.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/GeometryBuffer.h"
#include "engine/render/ShapeTessellator.h"
#include "engine/render/SoftwareRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ink {

class SpriteLibrary;
class TextRenderer;

struct SdlCanvasConfig {
  // The sprites and fonts of one asset folder (a run's EngineConfig::assetDir).
  static SdlCanvasConfig forAssets(const std::string& assetDir) {
    SdlCanvasConfig c;
    c.spriteRoot = assetDir + "/sprites";
    c.fontRoot = assetDir + "/fonts";
    return c;
  }
  // "" = sprites/ and fonts/ of the asset folder found at run time (core/AssetFolder.h).
  std::string spriteRoot;            // scanned recursively for *.svg
  std::string fontRoot;              // holds the display and body faces
  size_t textCacheBytes = 8u << 20;  // cached text images (atlas pages and own images), bytes
  // On software targets, fill untextured batches with our own span rasteriser instead of
  // SDL's software geometry (same vertices and result, several times faster).
  bool ownRasterizer = true;
};

class SdlCanvas final : public Canvas {
 public:
  // The renderer must outlive the canvas.
  explicit SdlCanvas(SDL_Renderer* renderer, const SdlCanvasConfig& config = {});
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  Vec2 pixelSize() const override;
  void setView(const Affine& spaceToPixels) override { view_ = spaceToPixels; }
  const Affine& view() const override { return view_; }
  void clear(Color color) override;
  // Both paths round the rectangle to the same whole pixels, so they cut at the same rows.
  void setClip(const std::optional<Rect>& pixels) override;

  void polyline(std::span<const Vec2> points, float width, Color color, bool closed = false) override;
  void line(Vec2 a, Vec2 b, float width, Color color) override;
  void polylineVarying(std::span<const Vec2> points, std::span<const float> widths,
                       std::span<const Color> colors) override;
  void circle(Vec2 center, float radius, Color color) override;
  // radius is the middle of the band, width its thickness.
  void ring(Vec2 center, float radius, float width, Color color) override;
  void polygon(std::span<const Vec2> points, Color color) override;
  void polygonGradient(std::span<const Vec2> points, std::span<const Color> colors) override;

  SpriteId findSprite(std::string_view name) override;
  const SpriteInfo* spriteInfo(SpriteId id) const override;
  void sprite(SpriteId id, const Affine& model, Color tint = Color::white(),
              const Rect& clip01 = {0, 0, 1, 1}) override;

  Vec2 text(const TextStyle& style, std::string_view utf8, const Affine& model) override;
  Vec2 measureText(const TextStyle& style, std::string_view utf8) override;
  void prepareText(const TextStyle& style, std::string_view utf8, const Affine& model) override;
  void prepareSprite(SpriteId id, const Affine& model) override;

  void beginFrame() override;
  void endFrame() override;
  int drawCalls() const override { return drawCalls_; }

  // Sends the pending batch to the renderer now.
  void flush();
  // Triangles and vertices submitted since beginFrame (a vertex per index: SDL expands them).
  int triangles() const { return triangles_; }
  long vertices() const { return vertices_; }
  // Texture uploads (sprite and text images) since the canvas was made.
  long textureUploads() const;
  size_t textureUploadBytes() const;  // their pixels, bytes
  // Number of times any text was rasterised since the canvas was made (cache misses).
  int textRenders() const;
  int textAtlasPageCount() const;
  // True when the face has a glyph for every character of the text.
  bool fontCovers(std::string_view face, std::string_view utf8);
  int spriteCount() const;
  // Sprite images rasterised since the canvas was made.
  int spriteRasterCount() const;
  int spriteAtlasPageCount() const;
  // Bytes the sprite images take (textures, and CPU copies on software targets).
  size_t spriteAtlasBytes() const;
  // Rasterises a sprite now for drawing at the given scale (world or UI units to pixels), so
  // that a loading screen pays for it instead of the first frame that shows it.
  bool prepareSprite(SpriteId id, float pixelsPerUnit);
  SDL_Renderer* renderer() const { return renderer_; }
  // The image caches, for memory reports.
  const SpriteLibrary& spriteLibrary() const { return *sprites_; }
  const TextRenderer& textRenderer() const { return *text_; }
  // The surface a software renderer draws into; untextured batches are then rasterised straight
  // into it (if the config allows and the format is 32-bit xRGB). Null switches that off.
  void setSoftwareTarget(SDL_Surface* surface);
  bool usesOwnRasterizer() const { return direct_ != nullptr; }
  // For targets whose surface can change (a software window after a resize): asked for the
  // surface at every beginFrame.
  void setSoftwareTargetSource(std::function<SDL_Surface*()> source);

  // Appends a textured quad (corners in pixels, counter-clockwise or clockwise, with their
  // texture coordinates) to the batch. Used by sprites and text.
  void texturedQuad(SDL_Texture* texture, const PixelImage& pixels, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                    Color tint);

 private:
  void useTexture(SDL_Texture* texture, const PixelImage& pixels = {});
  // Before a shape: keeps the batch when its texture has white texels to draw shapes from.
  void useShapeTexture();
  // Points the vertices from `first` on at the batch texture's white texels (if it has one).
  void whiten(size_t first);
  const std::vector<Vec2>& toPixels(std::span<const Vec2> points);
  float pixelWidth(float width) const { return width * view_.uniformScale(); }

  SDL_Renderer* renderer_;
  bool allowOwnRasterizer_;
  SDL_Surface* direct_ = nullptr;
  std::function<SDL_Surface*()> directSource_;
  SoftwareRasterizer rasterizer_;
  bool clipped_ = false;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // pixels drawn while clipped, ends excluded
  Affine view_;
  GeometryBuffer batch_;
  SDL_Texture* batchTexture_ = nullptr;
  PixelImage batchPixels_;
  ShapeTessellator tessellator_;
  std::vector<Vec2> pixels_;
  std::vector<Rgba8> colors_;
  std::vector<float> widths_;
  int drawCalls_ = 0;
  int triangles_ = 0;
  long vertices_ = 0;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::unique_ptr<TextRenderer> text_;
};

}  // namespace ink
