#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Renderer.h"

namespace ink {

// Draws a named sprite. A clipped sprite shows only `clip` (0..1 of the sprite, x from the
// left, y from the bottom): bars set clip.w to the fraction they show.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite_(std::move(spriteName)) {}

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) {
    if (name != sprite_) {
      sprite_ = std::move(name);
      resolved_ = false;
    }
  }
  Color color = Color::white();
  Rect clip{0, 0, 1, 1};
  bool flipX = false;
  // Size to draw at in the object's units; {0,0} = natural size (100 SVG px a world unit, one
  // SVG px a design pixel in screen space).
  Vec2 size{0, 0};

  // Fraction shown from the left (health bars): sets clip.w.
  void setFillAmount(float f) { clip.w = f < 0 ? 0 : (f > 1 ? 1 : f); }
  float fillAmount() const { return clip.w; }

  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "SpriteRenderer"; }

 private:
  std::string sprite_;
  SpriteId id_ = kNoSprite;
  bool resolved_ = false;
};

}  // namespace ink
