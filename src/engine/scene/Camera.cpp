#include "engine/scene/Camera.h"

namespace ink {

Affine Camera::worldToPixels(bool withShake) const {
  float ppu = pixels_.y / (halfHeight * 2.0f);
  Vec2 c = withShake ? position + shakeOffset : position;
  // x right, y flipped so that world y points up on screen.
  return {ppu, 0, 0, -ppu, pixels_.x * 0.5f - c.x * ppu, pixels_.y * 0.5f + c.y * ppu};
}

Affine Camera::screenToPixels() const {
  float s = pixels_.y / kDesignHeight;
  return {s, 0, 0, -s, 0, pixels_.y};
}

}  // namespace ink
