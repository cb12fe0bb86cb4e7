#include "engine/scene/SpriteRenderer.h"

namespace ink {

void SpriteRenderer::draw(Canvas& canvas, const Affine& model) {
  if (!resolved_) {
    id_ = canvas.findSprite(sprite_);
    resolved_ = true;
  }
  if (id_ == kNoSprite || color.a <= 0.0f) return;
  Affine m = model;
  const SpriteInfo* info = canvas.spriteInfo(id_);
  // In screen space one SVG pixel is one design pixel; in the world 100 make a unit.
  if (size.x <= 0 && size.y <= 0 && drawnInScreenSpace()) m = m * Affine::scale({100.0f, 100.0f});
  if (info && (size.x > 0 || size.y > 0)) {
    float sx = size.x > 0 && info->size.x > 0 ? size.x / info->size.x : 1.0f;
    float sy = size.y > 0 && info->size.y > 0 ? size.y / info->size.y : sx;
    if (size.x <= 0) sx = sy;
    m = m * Affine::scale({sx, sy});
  }
  if (flipX) m = m * Affine::scale({-1, 1});
  canvas.sprite(id_, m, color, clip);
}

}  // namespace ink
