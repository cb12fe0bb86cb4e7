/*
 * Keeps a skeleton's recent poses in a ring buffer and draws them as fading ghosts. update() ages
 * the snapshots, drops faded ones and then captures a new pose when the interval has passed;
 * draw() only reads them. head_ is the newest entry and live_ counts the valid ones behind it.
 */
#include "engine/anim/AfterimageTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Canvas.h"

namespace ink::anim {

void AfterimageTrail::setEnabled(bool on) {
  // Repeating the current state must not clear the trail, so callers may set it every frame.
  if (on == enabled_) return;
  enabled_ = on;
  live_ = 0;
  sinceCapture_ = def_.interval;  // the first update after switching on takes a snapshot
}

float AfterimageTrail::alphaAt(float age) const {
  if (def_.lifetime <= 0 || age >= def_.lifetime) return 0.0f;
  // With the default def, age 0.07 of 0.21 gives 0.45 * 2/3 = 0.30.
  return def_.startAlpha * (1.0f - std::max(age, 0.0f) / def_.lifetime);
}

void AfterimageTrail::capture(const Skeleton& skeleton, const Affine& toWorld) {
  // At least one entry keeps the modulo below from dividing by zero.
  if (ring_.size() < static_cast<size_t>(std::max(def_.count, 1))) ring_.resize(std::max(def_.count, 1));
  head_ = (head_ + 1) % ring_.size();
  live_ = std::min(live_ + 1, ring_.size());
  Snapshot& s = ring_[head_];
  s.age = 0.0f;
  const auto& bones = skeleton.bones();
  s.bones.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) s.bones[i] = toWorld * bones[i].world;
  const auto& slots = skeleton.slots();
  s.attachments.resize(slots.size());
  s.colors.resize(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    s.attachments[i] = slots[i].attachment;
    s.colors[i] = slotColor(skeleton, slots[i]);
  }
}

void AfterimageTrail::update(float dt, const Skeleton& skeleton, const Affine& toWorld) {
  if (!enabled_) return;
  // Adding the size before subtracting k avoids unsigned wrap-around.
  for (size_t k = 0; k < live_; ++k) ring_[(head_ + ring_.size() - k) % ring_.size()].age += dt;
  // Drop faded snapshots from the old end.
  while (live_ > 0 && ring_[(head_ + ring_.size() - (live_ - 1)) % ring_.size()].age >= def_.lifetime) --live_;
  sinceCapture_ += dt;
  if (sinceCapture_ >= def_.interval) {
    // The remainder carries over, but a long step still takes one snapshot: 0.1 s at interval
    // 0.035 leaves 0.03.
    sinceCapture_ = def_.interval > 0 ? std::fmod(sinceCapture_, def_.interval) : 0.0f;
    capture(skeleton, toWorld);
  }
}

void AfterimageTrail::draw(Canvas& canvas, const Skeleton& skeleton, const Affine& worldToCanvas) const {
  if (!enabled_) return;
  for (size_t k = live_; k-- > 0;) {
    const Snapshot& s = ring_[(head_ + ring_.size() - k) % ring_.size()];
    const float a = alphaAt(s.age);
    if (a <= 0.0f) continue;
    const Color mult = def_.color.withAlpha(def_.color.a * a);
    for (size_t i = 0; i < s.attachments.size(); ++i) {
      // Bone indices come from the skeleton passed in, so it must have the same slots and bones as
      // the captured one.
      const Slot& slot = skeleton.slots()[i];
      if (!s.attachments[i]) continue;
      drawAttachment(canvas, *s.attachments[i], worldToCanvas * s.bones[slot.bone], s.colors[i] * mult);
    }
  }
}

}  // namespace ink::anim
