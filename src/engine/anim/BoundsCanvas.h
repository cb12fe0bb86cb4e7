#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Canvas.h"

namespace ink::anim {

// A Canvas that draws nothing and only grows a bounding box around what it is asked to draw
// (in the current space). Sprites are measured through an optional real canvas.
class BoundsCanvas final : public Canvas {
 public:
  explicit BoundsCanvas(Canvas* sprites = nullptr) : sprites_(sprites) {}

  bool empty() const { return empty_; }
  Rect bounds() const;
  void reset() { empty_ = true; }
  // Grows the box to hold p (and a margin of `grow` around it).
  void add(Vec2 p, float grow = 0.0f);

  Vec2 pixelSize() const override { return {1, 1}; }
  void setView(const Affine& v) override { view_ = v; }
  const Affine& view() const override { return view_; }
  void clear(Color) override {}
  void polyline(std::span<const Vec2> points, float width, Color, bool) override;
  void line(Vec2 a, Vec2 b, float width, Color) override;
  void circle(Vec2 c, float r, Color) override { add(c, r); }
  void ring(Vec2 c, float r, float width, Color) override { add(c, r + width * 0.5f); }
  void polygon(std::span<const Vec2> points, Color) override;
  void polygonGradient(std::span<const Vec2> points, std::span<const Color>) override;
  SpriteId findSprite(std::string_view name) override;
  const SpriteInfo* spriteInfo(SpriteId id) const override;
  void sprite(SpriteId id, const Affine& model, Color, const Rect&) override;
  Vec2 text(const TextStyle&, std::string_view, const Affine&) override { return {}; }
  Vec2 measureText(const TextStyle&, std::string_view) override { return {}; }
  void beginFrame() override {}
  void endFrame() override {}
  int drawCalls() const override { return 0; }

 private:
  Canvas* sprites_;
  Affine view_;
  bool empty_ = true;
  Vec2 min_, max_;
};

}  // namespace ink::anim
