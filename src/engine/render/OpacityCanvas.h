#pragma once
// `OpacityCanvas`: passes every drawing call on to another canvas with its colours' alpha
// multiplied by one factor. The render system draws an object through it when the object or
// an ancestor is made see-through (GameObject::setOpacity), so renderers keep their own
// colours and every renderer kind fades alike. Batching stays with the canvas underneath.
#include <vector>

#include "engine/render/Canvas.h"

namespace ink {

class OpacityCanvas : public Canvas {
 public:
  explicit OpacityCanvas(Canvas& inner) : inner_(inner) {}
  float factor = 1.0f;  // 0..1, multiplied into every alpha drawn; default 1 (as drawn)

  Vec2 pixelSize() const override { return inner_.pixelSize(); }
  void setView(const Affine& v) override { inner_.setView(v); }
  const Affine& view() const override { return inner_.view(); }
  void clear(Color color) override { inner_.clear(color); }
  void setClip(const std::optional<Rect>& pixels) override { inner_.setClip(pixels); }

  void polyline(std::span<const Vec2> points, float width, Color color, bool closed = false) override {
    inner_.polyline(points, width, fade(color), closed);
  }
  void line(Vec2 a, Vec2 b, float width, Color color) override { inner_.line(a, b, width, fade(color)); }
  void polylineVarying(std::span<const Vec2> points, std::span<const float> widths,
                       std::span<const Color> colors) override {
    inner_.polylineVarying(points, widths, fadeAll(colors));
  }
  void circle(Vec2 center, float radius, Color color) override { inner_.circle(center, radius, fade(color)); }
  void ring(Vec2 center, float radius, float width, Color color) override {
    inner_.ring(center, radius, width, fade(color));
  }
  void polygon(std::span<const Vec2> points, Color color) override { inner_.polygon(points, fade(color)); }
  void polygonGradient(std::span<const Vec2> points, std::span<const Color> colors) override {
    inner_.polygonGradient(points, fadeAll(colors));
  }
  SpriteId findSprite(std::string_view name) override { return inner_.findSprite(name); }
  const SpriteInfo* spriteInfo(SpriteId id) const override { return inner_.spriteInfo(id); }
  void sprite(SpriteId id, const Affine& model, Color tint = Color::white(),
              const Rect& clip01 = {0, 0, 1, 1}) override {
    inner_.sprite(id, model, fade(tint), clip01);
  }
  Vec2 text(const TextStyle& style, std::string_view utf8, const Affine& model) override {
    // Fill, outline and shadow fade as the one picture they make (and the same cached image
    // serves every opacity).
    TextStyle faded = style;
    faded.opacity = style.opacity * factor;
    return inner_.text(faded, utf8, model);
  }
  Vec2 measureText(const TextStyle& style, std::string_view utf8) override { return inner_.measureText(style, utf8); }
  void prepareText(const TextStyle& style, std::string_view utf8, const Affine& model) override {
    inner_.prepareText(style, utf8, model);
  }
  void prepareSprite(SpriteId id, const Affine& model) override { inner_.prepareSprite(id, model); }
  void beginFrame() override { inner_.beginFrame(); }
  void endFrame() override { inner_.endFrame(); }
  int drawCalls() const override { return inner_.drawCalls(); }

 private:
  Color fade(Color c) const { return c.withAlpha(c.a * factor); }
  std::span<const Color> fadeAll(std::span<const Color> colors) {
    faded_.assign(colors.begin(), colors.end());
    for (Color& c : faded_) c = fade(c);
    return faded_;
  }

  Canvas& inner_;
  std::vector<Color> faded_;  // reused between calls so fading allocates once
};

}  // namespace ink
