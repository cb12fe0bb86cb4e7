/*
 * Turns touch edges into the button's callbacks and its pressed scale. A Hold released in the
 * frame of its press is parked in upPending_ and finished by LateUpdate in a later frame, by the
 * next press or by OnDisable, whichever comes first.
 */
#include "engine/input/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace ink {

void Button::onTouchDown() {
  if (upPending_) {  // pressed again before the quick tap's up was told: that tap ends first
    upPending_ = false;
    release(upInside_);
  }
  // A second down while held must not save the shrunken scale as the rest scale: 0.92 would become
  // 0.85.
  if (!held_) {
    held_ = true;
    restScale_ = gameObject().localScale();
    gameObject().setLocalScale(restScale_ * pressedScale);
  }
  pressedFrame_ = world().time().frameCount;
  if (onDown) onDown();
  if (mode == Mode::Press && onClick) onClick();
}

void Button::onTouchUp(bool inside) {
  if (mode == Mode::Hold && held_ && world().time().frameCount <= pressedFrame_) {
    upPending_ = true;
    upInside_ = inside;
    return;
  }
  release(inside);
}

void Button::LateUpdate() {
  if (!upPending_ || world().time().frameCount <= pressedFrame_) return;
  upPending_ = false;
  release(upInside_);
}

void Button::release(bool inside) {
  // Cleared before the callbacks, so they see held() as false.
  if (held_) {
    held_ = false;
    gameObject().setLocalScale(restScale_);
  }
  if (onUp) onUp();
  if (mode == Mode::Click && inside && onClick) onClick();
}

void Button::OnDisable() {
  if (upPending_) {
    upPending_ = false;
    release(upInside_);
    return;
  }
  if (held_) {
    held_ = false;
    gameObject().setLocalScale(restScale_);
  }
}

}  // namespace ink
