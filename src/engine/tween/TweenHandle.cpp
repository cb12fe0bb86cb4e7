/*
 * Resolves a handle to its live record on each call, then reads or changes that record. The path
 * runs from the world to its TweenSystem and on to slot and generation; a miss on the way gives
 * null, which turns setters into no-ops and makes getters return 0 or false.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace ink {

TweenSystem* TweenHandle::system() const { return world_ ? world_->service<TweenSystem>() : nullptr; }

Tween* TweenHandle::record() const {
  TweenSystem* s = system();
  return s ? s->find(slot_, generation_) : nullptr;
}

TweenHandle& TweenHandle::ease(Ease e) {
  if (Tween* t = record()) t->ease = e;
  return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
  // A sequence measures a part once, when it is placed, so a delay counts in the timeline's length
  // only if it is set before that.
  if (Tween* t = record()) t->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::loops(int n, LoopType type) {
  if (Tween* t = record()) {
    // Any negative count becomes -1 and 0 becomes 1, so the record never holds 0 loops.
    t->loops = n < 0 ? -1 : std::max(1, n);
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
  if (Tween* t = record()) t->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::unscaled(bool on) {
  if (Tween* t = record()) t->unscaled = on;
  return *this;
}

TweenHandle& TweenHandle::relative(bool on) {
  if (Tween* t = record()) t->relative = on;
  return *this;
}

namespace {
// NaN marks the components not given, and the system fills those from the current value at the
// start: from(Vec2) on a position leaves z where it is.
void setFrom(Tween* t, std::initializer_list<float> v) {
  if (!t) return;
  t->from.fill(std::numeric_limits<float>::quiet_NaN());
  int i = 0;
  for (float x : v) t->from[i++] = x;
  t->hasFrom = true;
}
}  // namespace

TweenHandle& TweenHandle::from(float v) {
  setFrom(record(), {v});
  return *this;
}
TweenHandle& TweenHandle::from(Vec2 v) {
  setFrom(record(), {v.x, v.y});
  return *this;
}
TweenHandle& TweenHandle::from(Vec3 v) {
  setFrom(record(), {v.x, v.y, v.z});
  return *this;
}
TweenHandle& TweenHandle::from(Color c) {
  setFrom(record(), {c.r, c.g, c.b, c.a});
  return *this;
}

TweenHandle& TweenHandle::link(GameObject& obj) {
  if (Tween* t = record()) {
    t->target = ObjectRef(obj);
    t->hasTarget = true;
  }
  return *this;
}

void TweenHandle::kill(bool complete) {
  if (Tween* t = record()) system()->kill(*t, complete);
}

bool TweenHandle::isPlaying() const { return record() != nullptr; }

float TweenHandle::duration() const {
  // Counts the delay and every loop: delay 1, duration 2 and 3 loops give 7.
  Tween* t = record();
  return t ? static_cast<float>(t->span()) : 0.0f;
}

float TweenHandle::elapsed() const {
  Tween* t = record();
  return t ? static_cast<float>(t->elapsed) : 0.0f;
}

}  // namespace ink
