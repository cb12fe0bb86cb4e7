#pragma once
// The drawing surface every renderer component, the skeleton runtime, the HUD and the tools
// draw into. Coordinates are in the "current space" (world units, y up, or UI units); the view
// transform maps them to output pixels (y down). Shapes are filled and anti-aliased.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace ink {

using SpriteId = int32_t;
constexpr SpriteId kNoSprite = -1;

struct SpriteInfo {
  std::string name;
  Vec2 size;               // natural size in world units (100 SVG pixels per unit)
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string font = "display";  // "display" (bold titles and numbers) or "body" (legible, Vietnamese)
  float size = 0.5f;             // glyph height in current-space units
  Color color = Color::white();
  TextAlign align = TextAlign::Center;
  Color outline = Color::black();
  float outlineWidth = 0.0f;      // in current-space units; 0 = none
  Color shadow = Color::clear();  // drop shadow colour; alpha 0 = none
  // Applied when the text's image is drawn, not kept in it, so a text that fades or pops
  // reuses one cached image: opacity fades fill, outline and shadow as one picture (0..1,
  // default 1); scale draws it this much larger about its origin (default 1).
  float opacity = 1.0f;
  float scale = 1.0f;
  // A number that changes while playing (digits, maybe a leading minus): drawn from glyph
  // images made for the style at its first draw, so a new value needs no new image. Off by
  // default: other texts are made whole, once each.
  bool changingNumber = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual Vec2 pixelSize() const = 0;
  virtual void setView(const Affine& spaceToPixels) = 0;
  virtual const Affine& view() const = 0;
  virtual void clear(Color color) = 0;
  // What is drawn next touches only output pixels whose centres lie inside the rectangle (in
  // pixels, y down, as the view maps to); nullopt draws everywhere again. clear() ignores it.
  // Canvases that only measure or record may ignore it too.
  virtual void setClip(const std::optional<Rect>& pixels) { (void)pixels; }

  // Thick line through the points with round caps and joins.
  virtual void polyline(std::span<const Vec2> points, float width, Color color, bool closed = false) = 0;
  virtual void line(Vec2 a, Vec2 b, float width, Color color) = 0;
  // Thick line with a width and a colour per point (a single entry applies to all points), for
  // trails that narrow and fade. Round caps at the ends only. This fallback draws segment by
  // segment; SdlCanvas draws one outline.
  virtual void polylineVarying(std::span<const Vec2> points, std::span<const float> widths,
                               std::span<const Color> colors) {
    if (points.size() < 2 || widths.empty() || colors.empty()) return;
    auto at = [](auto s, size_t i) { return s[i < s.size() ? i : s.size() - 1]; };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      line(points[i], points[i + 1], 0.5f * (at(widths, i) + at(widths, i + 1)),
           lerpColor(at(colors, i), at(colors, i + 1), 0.5f));
    }
  }
  virtual void circle(Vec2 center, float radius, Color color) = 0;
  // Band of the given width centred on the circle of the given radius.
  virtual void ring(Vec2 center, float radius, float width, Color color) = 0;
  // Simple polygon (convex or concave, no self-intersection), one colour or one per vertex.
  virtual void polygon(std::span<const Vec2> points, Color color) = 0;
  virtual void polygonGradient(std::span<const Vec2> points, std::span<const Color> colors) = 0;

  // Sprites by name; unknown names give kNoSprite (drawing kNoSprite draws nothing).
  virtual SpriteId findSprite(std::string_view name) = 0;
  virtual const SpriteInfo* spriteInfo(SpriteId id) const = 0;
  // Draws the sprite's natural-size quad around its pivot, transformed by model. clip01 is the
  // visible fraction of the sprite in its own 0..1 space (x from the left, y from the bottom).
  // Sprites are authored y up; in a y-down current space (a view that does not flip y) they
  // are flipped back so they still appear upright. Tint multiplies the image.
  virtual void sprite(SpriteId id, const Affine& model, Color tint = Color::white(),
                      const Rect& clip01 = {0, 0, 1, 1}) = 0;

  // UTF-8 text anchored at model's origin: the origin is on the baseline, and the box starts
  // there (Left), is centred on it (Center) or ends there (Right). Returns the box size
  // (advance width, line height; outline included) in current-space units before model.
  // "\n" starts a new line below; lines align inside the box like the box itself.
  virtual Vec2 text(const TextStyle& style, std::string_view utf8, const Affine& model) = 0;
  virtual Vec2 measureText(const TextStyle& style, std::string_view utf8) = 0;
  // Makes what drawing the text at `model` would need, drawing nothing: for a number style
  // (TextStyle::changingNumber), its glyph images, before play shows the first value.
  virtual void prepareText(const TextStyle& style, std::string_view utf8, const Affine& model) {
    (void)style, (void)utf8, (void)model;
  }
  // Makes the image drawing the sprite at `model` would need, drawing nothing.
  virtual void prepareSprite(SpriteId id, const Affine& model) { (void)id, (void)model; }

  // Statistics of the frame being drawn, reset by beginFrame. endFrame submits what is still
  // batched; drawCalls counts batches sent to the renderer.
  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;
  virtual int drawCalls() const = 0;
};

}  // namespace ink
