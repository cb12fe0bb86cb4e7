/*
 * Shrinks the object while held and fires the callbacks its mode calls for; held_ ensures that a
 * repeated touch-down doesn't record the shrunken scale as the resting one.
 */
#include "engine/input/Button.h"

#include "engine/core/GameObject.h"

namespace ink {

void Button::onTouchDown() {
  if (!held_) {
    held_ = true;
    restScale_ = gameObject().localScale();
    gameObject().setLocalScale(restScale_ * pressedScale);
  }
  if (onDown) onDown();
  if (mode == Mode::Press && onClick) onClick();
}

void Button::onTouchUp(bool inside) {
  if (held_) {
    held_ = false;
    gameObject().setLocalScale(restScale_);
  }
  if (onUp) onUp();
  if (mode == Mode::Click && inside && onClick) onClick();
}

// Disabling in mid-press restores the scale without calling onUp.
void Button::OnDisable() {
  if (held_) {
    held_ = false;
    gameObject().setLocalScale(restScale_);
  }
}

}  // namespace ink
