/*
 * Prepares text and sprite images in one pass on the first draw, from lists filled beforehand;
 * entries added later are ignored.
 */
#include "engine/scene/DrawWarmup.h"

#include <algorithm>
#include <cmath>

namespace ink {

void DrawWarmup::addParticles(const ParticleDef& def) {
  if (def.shape != ParticleDef::Shape::Sprite || def.sprite.empty()) return;
  const float end = std::max(0.0f, def.sizeEnd);
  // size.x sets the lower bound and size.y the upper: sizes 0.5 and 1 with sizeEnd 2 give 0.5 to
  // 2.
  sprites.push_back({def.sprite, def.size.x * std::min(1.0f, end), def.size.y * std::max(1.0f, end)});
}

void DrawWarmup::draw(Canvas& canvas, const Affine& model) {
  if (done_) return;
  done_ = true;
  for (const TextStyle& style : styles) canvas.prepareText(style, sample, model);
  // Images are made in density steps of sqrt 2: widths a quarter octave apart meet every step.
  const float stride = std::exp2(0.25f);
  for (const SpriteSizes& item : sprites) {
    const SpriteId id = canvas.findSprite(item.sprite);
    const SpriteInfo* info = canvas.spriteInfo(id);
    if (!info || !(info->size.x > 0.0f) || !(item.smallest > 0.0f)) continue;
    // From 1 to 1.5 this prepares 1, 1.19, 1.41 and 1.5; the clamp makes the largest width itself
    // the last.
    for (float width = item.smallest;; width *= stride) {
      const float w = std::min(width, item.largest);
      canvas.prepareSprite(id, model * Affine::scale({w / info->size.x, w / info->size.x}));
      if (w >= item.largest) break;
    }
  }
}

}  // namespace ink
