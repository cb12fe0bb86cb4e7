/*
 * Scroll moves a target offset in steps, clamped to the range, while LateUpdate eases the shown
 * offset toward it and places both list and thumb from that one value.
 */
#include "game/shop/ShopScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"

namespace game {

bool ShopScrollView::locked() const {
  auto* tc = gameObject().GetComponent<ink::TouchCollider>();
  // Without a collider the bar counts as unlocked.
  return tc && !tc->enabled();
}

void ShopScrollView::Scroll(int direction) {
  if (locked()) return;
  offset_ = std::clamp(offset_ + static_cast<float>(direction) * stepSize, 0.0f, range);
}

void ShopScrollView::LateUpdate() {
  // Eases on real time so the list also moves when the game stands still.
  float k = std::min(1.0f, world().time().unscaledDeltaTime * 14.0f);
  shown_ += (offset_ - shown_) * k;
  // Easing only creeps closer, so the last 0.001 is closed by a snap.
  if (std::abs(offset_ - shown_) < 0.001f) shown_ = offset_;
  if (ink::GameObject* c = content.get()) {
    ink::Vec3 p = c->localPosition();
    c->setLocalPosition({p.x, baseY + shown_, p.z});
  }
  if (ink::GameObject* t = thumb.get()) {
    // A range of 0 would divide by zero; the thumb stays at trackTop.
    float f = range > 0 ? shown_ / range : 0.0f;
    ink::Vec3 p = t->localPosition();
    t->setLocalPosition({p.x, trackTop + (trackBottom - trackTop) * f, p.z});
  }
}

}  // namespace game
