/*
 * Measures drawing instead of showing it: each draw call feeds its points into one growing box.
 * Colours are ignored, and stroke widths widen the box. Sprite questions go to another canvas if
 * one is set, since a sprite's extent depends on its size and pivot.
 */
#include "engine/anim/BoundsCanvas.h"

#include <algorithm>

namespace ink::anim {

Rect BoundsCanvas::bounds() const {
  if (empty_) return {};
  return {min_.x, min_.y, max_.x - min_.x, max_.y - min_.y};
}

void BoundsCanvas::add(Vec2 p, float grow) {
  Vec2 lo{p.x - grow, p.y - grow}, hi{p.x + grow, p.y + grow};
  // The first point sets the box directly, so the origin is not included by accident.
  if (empty_) {
    min_ = lo;
    max_ = hi;
    empty_ = false;
    return;
  }
  min_ = {std::min(min_.x, lo.x), std::min(min_.y, lo.y)};
  max_ = {std::max(max_.x, hi.x), std::max(max_.y, hi.y)};
}

void BoundsCanvas::polyline(std::span<const Vec2> points, float width, Color, bool) {
  // Half the width lies on each side of the centre line, so a width of 0.2 grows every point by
  // 0.1.
  for (Vec2 p : points) add(p, width * 0.5f);
}

void BoundsCanvas::line(Vec2 a, Vec2 b, float width, Color) {
  add(a, width * 0.5f);
  add(b, width * 0.5f);
}

void BoundsCanvas::polygon(std::span<const Vec2> points, Color) {
  for (Vec2 p : points) add(p);
}

void BoundsCanvas::polygonGradient(std::span<const Vec2> points, std::span<const Color>) {
  for (Vec2 p : points) add(p);
}

SpriteId BoundsCanvas::findSprite(std::string_view name) { return sprites_ ? sprites_->findSprite(name) : kNoSprite; }

const SpriteInfo* BoundsCanvas::spriteInfo(SpriteId id) const { return sprites_ ? sprites_->spriteInfo(id) : nullptr; }

void BoundsCanvas::sprite(SpriteId id, const Affine& model, Color, const Rect&) {
  const SpriteInfo* info = spriteInfo(id);
  if (!info) return;
  // The pivot is a fraction of the size: a 4 by 2 sprite with pivot 0.5, 0.5 spans -2, -1 to 2, 1.
  const Vec2 lo{-info->pivot.x * info->size.x, -info->pivot.y * info->size.y};
  const Vec2 hi{lo.x + info->size.x, lo.y + info->size.y};
  // All four corners are needed, because after a rotation any of them can be the outermost.
  for (Vec2 c : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) add(model.apply(c));
}

}  // namespace ink::anim
