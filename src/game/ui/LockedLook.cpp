/*
 * Keeps a button's lock in a component that SetLocked adds on the first lock. Setting the lock
 * switches the object's collider, marks it as refusing and updates the opacity factor. While
 * enabled, the component listens to the touch service's refusals; one for its own object starts a
 * shake, which Update plays and ends at the rest rotation.
 */
#include "game/ui/LockedLook.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/input/TouchService.h"
#include "engine/math/Vec2.h"

namespace game::ui {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void LockedLook::setLocked(bool locked) {
  locked_ = locked;
  if (auto* tc = gameObject().GetComponent<ink::TouchCollider>()) {
    tc->setEnabled(!locked);
    tc->refusing = locked;
  }
  updateDimming();
}

// A locked row that holds a live button (the one price the lesson points at) stays bright,
// or the button would look locked with it.
void LockedLook::updateDimming() {
  bool holdsLive = false;
  if (locked_) {
    std::vector<ink::TouchCollider*> inside;
    gameObject().GetComponentsInChildren(inside);
    // The object's own collider is skipped, so that only a live collider further down keeps a
    // locked row bright.
    for (const ink::TouchCollider* tc : inside)
      holdsLive = holdsLive || (tc->enabled() && &tc->gameObject() != &gameObject());
  }
  // Unlocking also passes through here and puts the factor back to 1.
  gameObject().setOpacity(kFactor, locked_ && !holdsLive ? dimmed : 1.0f);
}

void LockedLook::OnEnable() {
  auto* touch = world().service<ink::TouchService>();
  // A subscription still held is kept, so enabling twice does not count each refusal twice.
  if (!touch || subscription_) return;
  subscription_ = touch->touchRefused.subscribe([this](ink::GameObject* refused) {
    if (refused == &gameObject() && locked_) refuse();
  });
}

void LockedLook::OnDisable() {
  if (auto* touch = world().service<ink::TouchService>(); touch && subscription_)
    touch->touchRefused.unsubscribe(subscription_);
  // Zero marks it as unsubscribed, which lets the next OnEnable subscribe again.
  subscription_ = 0;
  // Stopping in the middle of a shake would otherwise leave the button tilted.
  if (shakeLeft_ > 0) gameObject().setLocalRotation(restRotation_);
  shakeLeft_ = 0;
}

void LockedLook::refuse() {
  ++refusals_;
  // The rest angle is read only when no shake is running; a second press during one would store a
  // tilted angle as the rest. That press just restarts the time.
  if (shakeLeft_ <= 0) restRotation_ = gameObject().localRotation();
  shakeLeft_ = shakeSeconds;
}

// Real time, so the cue plays in a paused or slowed stage too.
void LockedLook::Update() {
  // Colliders inside the row can be switched without a call to setLocked, so the dimming is worked
  // out anew on each update.
  if (locked_) updateDimming();
  if (shakeLeft_ <= 0) return;
  shakeLeft_ -= world().time().unscaledDeltaTime;
  // The second test also keeps the division below from a zero duration if shakeSeconds is changed
  // during a shake.
  if (shakeLeft_ <= 0 || shakeSeconds <= 0) {
    shakeLeft_ = 0;
    gameObject().setLocalRotation(restRotation_);
    return;
  }
  const float done = 1.0f - shakeLeft_ / shakeSeconds;  // 0..1 through the shake
  // The swing fades to nothing by the end. With the defaults, 0.025 s in, done is 1/12, the sine
  // is at its peak of 1 and the turn is 9 * 11/12 = 8.25 degrees.
  const float swing = std::sin(done * shakeCycles * kTwoPi) * (1.0f - done);
  gameObject().setLocalRotation(restRotation_ + shakeDegrees * swing);
}

void SetLocked(ink::GameObject* button, bool locked) {
  if (!button) return;
  auto* look = button->GetComponent<LockedLook>();
  if (!look) {
    // Unlocking a button that was never locked needs no component; enabling its collider is
    // enough.
    if (!locked) {
      if (auto* tc = button->GetComponent<ink::TouchCollider>()) tc->setEnabled(true);
      return;
    }
    look = &button->AddComponent<LockedLook>();
  }
  look->setLocked(locked);
}

bool IsLocked(const ink::GameObject* button) {
  const auto* look = button ? button->GetComponent<LockedLook>() : nullptr;
  return look && look->locked();
}

}  // namespace game::ui
