/*
 * Advances the animation on each track, reports the events and completions it passed, and writes
 * the resulting pose into the skeleton's bones and slots. An update first moves time and calls
 * listeners, then poses the tracks from 0 upward, and last drops finished fades and refreshes
 * world transforms. Because listeners run before posing, an animation they start shows in the same
 * update. Tracks share one bone scratch, which gather fills and blendBones must empty again before
 * the next track. A generation counter lets dispatch notice that a listener replaced what it was
 * reporting.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

namespace ink::anim {
namespace {

constexpr int kMaxTracks = 8;
constexpr long kMaxLoopsPerUpdate = 10000;  // guards against absurd steps over tiny loops
const std::string kEmpty;

// Brings an angle into the range from -180 up to but not including 180: 190 gives fmod(370, 360) -
// 180 = -170, and exactly 180 becomes -180.
float wrap180(float deg) {
  // In range already (nearly always), fmod would return its argument: spare the call.
  if (const float shifted = deg + 180.0f; shifted >= 0.0f && shifted < 360.0f) return shifted - 180.0f;
  deg = std::fmod(deg + 180.0f, 360.0f);
  if (deg < 0) deg += 360.0f;
  return deg - 180.0f;
}

// Turns the short way round: from 170 to -170 the difference of -340 wraps to 20, so halfway is
// 180 rather than 0.
float lerpAngle(float a, float b, float t) { return a + wrap180(b - a) * t; }

// The window is open at prev and closed at now, so a time on the border of two updates is reported
// by the earlier one alone. The inclusive start admits events at 0 on the first update.
bool inWindow(double t, double prev, double now, bool inclusiveStart) {
  return (t > prev || (inclusiveStart && t >= prev)) && t <= now;
}

}  // namespace

float Animator::Entry::localTime() const {
  if (!anim) return 0.0f;
  double d = anim->duration;
  if (d <= 0) return 0.0f;
  // Wrapping happens in double before narrowing, so long play keeps its precision. Time 2.5 over a
  // duration of 1 gives 0.5 and exactly 1 gives 0, while a one-shot holds at 1.
  if (loop) return static_cast<float>(std::fmod(time, d));
  return static_cast<float>(std::min(time, d));
}

Animator::Animator(Skeleton& skeleton) : skeleton_(skeleton), defaultMix_(skeleton.data().defaultMix) {
  // gather indexes this by bone number, so the bone count must not grow from here on.
  boneMix_.resize(skeleton.bones().size());
}

Animator::Track* Animator::track(int i) {
  if (i < 0 || i >= kMaxTracks) return nullptr;
  if (i >= static_cast<int>(tracks_.size())) tracks_.resize(i + 1);
  return &tracks_[i];
}

const Animator::Track* Animator::track(int i) const {
  if (i < 0 || i >= static_cast<int>(tracks_.size())) return nullptr;
  return &tracks_[i];
}

bool Animator::setAnimation(int trackIndex, std::string_view name, bool loop) {
  const Animation* anim = skeleton_.data().findAnimation(name);
  Track* t = anim ? track(trackIndex) : nullptr;
  if (!t) return false;
  if (t->current.anim) {
    resetReplacedAttachments(*t->current.anim, *anim);
    // The old animation keeps moving while it fades; the fade always runs, even when zero long,
    // so that channels only it keyed return to the setup pose.
    t->from = std::move(t->current);
    t->mixTime = 0.0f;
    t->mixDuration = mixDuration(t->from.anim->name, name);
    t->mixing = true;
  }
  t->current = Entry{};
  t->current.anim = anim;
  t->current.loop = loop;
  // No key index is ever -2, so the first applySlots sets each keyed attachment, even at key 0.
  // Bone hints start at -1, a valid answer meaning before the first key.
  t->current.attachmentKey.assign(anim->slots.size(), -2);
  t->current.boneKey.assign(anim->bones.size() * 3, -1);
  ++generation_;
  return true;
}

bool Animator::setAnimationName(std::string_view name) {
  if (currentName(0) == name) return true;
  return setAnimation(0, name, defaultLoop);
}

void Animator::clearTrack(int trackIndex) {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
  tracks_[trackIndex] = Track{};
  ++generation_;
}

const std::string& Animator::currentName(int i) const {
  const Track* t = track(i);
  return t && t->current.anim ? t->current.anim->name : kEmpty;
}

const Animation* Animator::current(int i) const {
  const Track* t = track(i);
  return t ? t->current.anim : nullptr;
}

float Animator::trackTime(int i) const {
  const Track* t = track(i);
  return t ? static_cast<float>(t->current.time) : 0.0f;
}

bool Animator::isLooping(int i) const {
  const Track* t = track(i);
  return t && t->current.loop;
}

bool Animator::isMixing(int i) const {
  const Track* t = track(i);
  return t && t->mixing;
}

void Animator::setMix(std::string_view from, std::string_view to, float seconds) {
  for (auto& [key, value] : mixes_)
    if (key.first == from && key.second == to) {
      value = seconds;
      return;
    }
  mixes_.push_back({{std::string(from), std::string(to)}, seconds});
}

float Animator::mixDuration(std::string_view from, std::string_view to) const {
  for (const auto& [key, value] : mixes_)
    if (key.first == from && key.second == to) return value;
  return defaultMix_;
}

int Animator::addEventListener(EventListener fn) {
  eventListeners_.push_back({nextListenerId_, std::make_shared<EventListener>(std::move(fn))});
  return nextListenerId_++;
}

int Animator::addCompleteListener(CompleteListener fn) {
  completeListeners_.push_back({nextListenerId_, std::make_shared<CompleteListener>(std::move(fn))});
  return nextListenerId_++;
}

void Animator::removeListener(int id) {
  std::erase_if(eventListeners_, [id](const auto& p) { return p.first == id; });
  std::erase_if(completeListeners_, [id](const auto& p) { return p.first == id; });
}

bool Animator::fireEvent(const Animation& a, const EventKey& e, int trackIndex, unsigned generation) {
  // The copied shared pointers also keep a function alive while it runs, should it remove itself.
  // Removals and additions take effect from the next report.
  auto listeners = eventListeners_;  // listeners may add or remove listeners
  for (auto& [id, fn] : listeners) {
    (*fn)(a, e);
    // The pointer alone would miss a listener restarting the same animation; the generation
    // catches that. False tells dispatch to stop.
    if (generation_ != generation || tracks_[trackIndex].current.anim != &a) return false;
  }
  return true;
}

bool Animator::fireComplete(const Animation& a, int trackIndex, unsigned generation) {
  auto listeners = completeListeners_;
  for (auto& [id, fn] : listeners) {
    (*fn)(a);
    if (generation_ != generation || tracks_[trackIndex].current.anim != &a) return false;
  }
  return true;
}

void Animator::dispatch(int trackIndex, double prev, double now, bool inclusiveStart) {
  const Animation& a = *tracks_[trackIndex].current.anim;
  const bool loop = tracks_[trackIndex].current.loop;
  const unsigned gen = generation_;
  const double d = a.duration;
  // A one-shot's time isn't wrapped, so its end falls in a single window and completes once. A
  // zero-length animation, looped or not, also goes this way, since the loop count below divides
  // by the duration; it reports on its first update only.
  if (d <= 0.0 || !loop) {
    for (const EventKey& e : a.events)
      if (inWindow(e.time, prev, now, inclusiveStart) && !fireEvent(a, e, trackIndex, gen)) return;
    if (inWindow(d, prev, now, inclusiveStart) && (d > 0.0 || inclusiveStart)) fireComplete(a, trackIndex, gen);
    return;
  }
  // One loop of margin on each side: k * d is rounded, and the window test below decides.
  long first = std::max(0L, static_cast<long>(std::floor(prev / d)) - 1);
  long last = static_cast<long>(std::floor(now / d)) + 1;
  if (last - first > kMaxLoopsPerUpdate) first = last - kMaxLoopsPerUpdate;
  // With duration 1, prev 0.9 and now 2.1 this visits k 0 to 3: an event at 0.5 fires at 1.5, and
  // completion at 1 and 2.
  for (long k = first; k <= last; ++k) {
    const double base = static_cast<double>(k) * d;
    for (const EventKey& e : a.events)
      if (inWindow(base + e.time, prev, now, inclusiveStart) && !fireEvent(a, e, trackIndex, gen)) return;
    if (inWindow(base + d, prev, now, inclusiveStart) && !fireComplete(a, trackIndex, gen)) return;
  }
}

void Animator::update(float dt) {
  const double step = static_cast<double>(dt) * speed;
  // The size is read again each round because a listener may start an animation on a new track,
  // which is then advanced in this same update.
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
    Track& t = tracks_[i];
    if (t.mixing) {
      t.from.time += step;
      t.mixTime += static_cast<float>(step);
    }
    if (!t.current.anim) continue;
    const double prev = t.current.time;
    const bool inclusive = !t.current.started;
    t.current.time += step;
    t.current.started = true;
    // A listener may grow the track list and move its elements, so t must not be used after this
    // call. Time is advanced beforehand: if a listener starts a new animation on this track, that
    // one stays at 0 until the next update. A frozen update reports nothing, except the first,
    // which still gives events at 0.
    if (step > 0.0 || inclusive) dispatch(i, prev, tracks_[i].current.time, inclusive);
  }
  apply();
  // Fades end only after apply, which has then posed once at alpha 1. Dropping the old animation
  // sooner would leave channels only it keyed stuck partway to their base.
  for (Track& t : tracks_)
    if (t.mixing && t.mixTime >= t.mixDuration) {
      t.mixing = false;
      t.from = Entry{};
    }
  skeleton_.updateWorldTransform();
}

// Attachments are written only when the key in force changes, so one set by the old animation
// would stay on. Slots the next animation also keys are left to its first applied key; the others
// return to the setup attachment at once, without waiting for the fade.
void Animator::resetReplacedAttachments(const Animation& old, const Animation& next) {
  for (const SlotTimeline& st : old.slots) {
    if (st.attachment.empty()) continue;
    bool keptByNext = std::any_of(next.slots.begin(), next.slots.end(),
                                  [&](const SlotTimeline& n) { return n.slot == st.slot && !n.attachment.empty(); });
    if (keptByNext) continue;
    Slot& slot = skeleton_.slots()[st.slot];
    const std::string& setup = slot.data->attachment;
    slot.attachment = setup.empty() ? nullptr : skeleton_.resolveAttachment(st.slot, setup);
  }
}

void Animator::apply() {
  for (size_t i = 0; i < tracks_.size(); ++i) applyTrack(tracks_[i], i == 0);
}

void Animator::applyTrack(Track& t, bool firstTrack) {
  if (!t.current.anim && !t.mixing) return;
  // The weight of the current animation against the fading one: 0.05 seconds into a 0.2 second
  // fade gives 0.25. A zero-long fade must not divide and counts as complete.
  const float alpha = !t.mixing ? 1.0f : t.mixDuration <= 0 ? 1.0f : std::min(t.mixTime / t.mixDuration, 1.0f);
  if (!t.mixing && firstTrack) {
    poseCurrentOnly(t.current);
  } else {
    if (t.mixing) gather(t.from, true);
    gather(t.current, false);
    blendBones(t.mixing, firstTrack, alpha);
  }
  applySlots(t, firstTrack, alpha);
}

// Track 0 with nothing fading out, the common case: each keyed channel goes straight onto its
// bone, with the arithmetic of the blend at alpha 1 over the setup pose but without its scratch.
void Animator::poseCurrentOnly(Entry& e) {
  std::vector<Bone>& bones = skeleton_.bones();
  const float time = e.localTime();
  // Three hints per bone timeline, in the order rotate, translate, scale. The step at the loop's
  // end must run for empty channels too, or later bones would use the wrong hints.
  int* keyHint = e.boneKey.data();
  auto onto = [](float base, float to) { return base + (to - base) * 1.0f; };
  for (const BoneTimeline& bt : e.anim->bones) {
    Bone& b = bones[bt.bone];
    const BoneData& s = *b.data;
    if (!bt.rotate.empty()) {
      float r[2] = {0, 0};
      sampleValue(bt.rotate, time, r, keyHint[0]);
      b.rotation = lerpAngle(s.rotation, s.rotation + r[0], 1.0f);
    }
    if (!bt.translate.empty()) {
      float p[2] = {0, 0};
      sampleValue(bt.translate, time, p, keyHint[1]);
      b.x = onto(s.x, s.x + p[0]);
      b.y = onto(s.y, s.y + p[1]);
    }
    if (!bt.scale.empty()) {
      float sc[2] = {1, 1};
      sampleValue(bt.scale, time, sc, keyHint[2]);
      b.scaleX = onto(s.scaleX, s.scaleX * sc[0]);
      b.scaleY = onto(s.scaleY, s.scaleY * sc[1]);
    }
    keyHint += 3;
  }
}

// Samples one animation's bone channels into the blend scratch.
void Animator::gather(Entry& e, bool isFrom) {
  if (!e.anim) return;
  std::vector<Bone>& bones = skeleton_.bones();
  const float time = e.localTime();
  int* keyHint = e.boneKey.data();
  for (const BoneTimeline& bt : e.anim->bones) {
    BoneMix& m = boneMix_[bt.bone];
    // Both masks still zero means the bone isn't listed yet. One whose fading timelines are all
    // empty can be listed twice; the first pass in blendBones clears its masks, so the second
    // writes nothing.
    if (m.fromMask == 0 && m.toMask == 0) touchedBones_.push_back(bt.bone);
    uint8_t& mask = isFrom ? m.fromMask : m.toMask;
    float* v = isFrom ? m.from : m.to;
    const BoneData& setup = *bones[bt.bone].data;
    if (!bt.rotate.empty()) {
      float r[2] = {0, 0};
      sampleValue(bt.rotate, time, r, keyHint[0]);
      v[0] = setup.rotation + r[0];
      mask |= 1;
    }
    if (!bt.translate.empty()) {
      float p[2] = {0, 0};
      sampleValue(bt.translate, time, p, keyHint[1]);
      v[1] = setup.x + p[0];
      v[2] = setup.y + p[1];
      mask |= 2;
    }
    if (!bt.scale.empty()) {
      float s[2] = {1, 1};
      sampleValue(bt.scale, time, s, keyHint[2]);
      // Offsets are added to the setup pose but scale multiplies it: setup 2 and key 1.5 give 3.
      v[3] = setup.scaleX * s[0];
      v[4] = setup.scaleY * s[1];
      mask |= 4;
    }
    keyHint += 3;
  }
}

// Applies the gathered channels: the fading and the current animation mixed at `alpha` over the
// bones' base (the setup pose on track 0, the lower tracks' pose above it).
void Animator::blendBones(bool mixing, bool firstTrack, float alpha) {
  std::vector<Bone>& bones = skeleton_.bones();
  if (!mixing) {
    // Only the current animation's keyed channels move, at alpha 1 (the same arithmetic as the
    // blend below, without its five-channel loop).
    for (int bi : touchedBones_) {
      BoneMix& m = boneMix_[bi];
      Bone& b = bones[bi];
      const BoneData& s = *b.data;
      auto onto = [](float base, float to) { return base + (to - base) * 1.0f; };
      if (m.toMask & 1) b.rotation = lerpAngle(firstTrack ? s.rotation : b.rotation, m.to[0], 1.0f);
      if (m.toMask & 2) {
        b.x = onto(firstTrack ? s.x : b.x, m.to[1]);
        b.y = onto(firstTrack ? s.y : b.y, m.to[2]);
      }
      if (m.toMask & 4) {
        b.scaleX = onto(firstTrack ? s.scaleX : b.scaleX, m.to[3]);
        b.scaleY = onto(firstTrack ? s.scaleY : b.scaleY, m.to[4]);
      }
      m.fromMask = m.toMask = 0;
    }
    touchedBones_.clear();
    return;
  }
  for (int bi : touchedBones_) {
    BoneMix& m = boneMix_[bi];
    Bone& b = bones[bi];
    const BoneData& s = *b.data;
    const float base[5] = {firstTrack ? s.rotation : b.rotation, firstTrack ? s.x : b.x, firstTrack ? s.y : b.y,
                           firstTrack ? s.scaleX : b.scaleX, firstTrack ? s.scaleY : b.scaleY};
    float out[5];
    for (int c = 0; c < 5; ++c) {
      const uint8_t bit = static_cast<uint8_t>(c == 0 ? 1 : c <= 2 ? 2 : 4);
      // A side that doesn't key the channel is replaced by the base. If only the fading animation
      // turns a bone to 10 over a base of 0, alpha 0.25 gives 7.5 and alpha 1 reaches the base.
      const float f = (m.fromMask & bit) ? m.from[c] : base[c];
      const float to = (m.toMask & bit) ? m.to[c] : base[c];
      out[c] = c == 0 ? lerpAngle(f, to, alpha) : f + (to - f) * alpha;
    }
    if ((m.fromMask | m.toMask) & 1) b.rotation = out[0];
    if ((m.fromMask | m.toMask) & 2) {
      b.x = out[1];
      b.y = out[2];
    }
    if ((m.fromMask | m.toMask) & 4) {
      b.scaleX = out[3];
      b.scaleY = out[4];
    }
    m.fromMask = m.toMask = 0;
  }
  touchedBones_.clear();
}

void Animator::applySlots(Track& t, bool firstTrack, float alpha) {
  // Slot colours: the same blend; attachments only from the current animation, when its key
  // in force changes (so attachments set by code stay until the animation swaps them).
  std::vector<Slot>& slots = skeleton_.slots();
  // Leaves out as it was when the slot isn't keyed, so the caller's base colour remains.
  auto colorOf = [&](const Entry& e, int slot, Color& out) {
    if (!e.anim) return false;
    for (const SlotTimeline& st : e.anim->slots)
      if (st.slot == slot && !st.color.empty()) {
        out = sampleColor(st.color, e.localTime());
        return true;
      }
    return false;
  };
  auto blendSlot = [&](int slot) {
    Slot& s = slots[slot];
    Color base = firstTrack ? s.data->color : s.color;
    Color f = base, to = base;
    bool hf = t.mixing && colorOf(t.from, slot, f);
    bool ht = colorOf(t.current, slot, to);
    if (hf || ht) s.color = lerpColor(f, to, alpha);
  };
  // Each coloured slot is blended once, even when both animations key it.
  slotTouched_.assign(slots.size(), 0);
  auto blendOnce = [&](int slot) {
    if (slotTouched_[slot]) return;
    slotTouched_[slot] = 1;
    blendSlot(slot);
  };
  if (t.mixing && t.from.anim)
    for (const SlotTimeline& st : t.from.anim->slots)
      if (!st.color.empty()) blendOnce(st.slot);
  if (t.current.anim) {
    const float time = t.current.localTime();
    for (size_t i = 0; i < t.current.anim->slots.size(); ++i) {
      const SlotTimeline& st = t.current.anim->slots[i];
      if (!st.color.empty()) blendOnce(st.slot);
      if (st.attachment.empty()) continue;
      // Before the first key the first one applies. With keys at 0 and 0.5 a loop's wrap takes k
      // from 1 back to 0 and swaps again, while a single key is applied once and then leaves the
      // slot alone.
      int k = std::max(attachmentKeyAt(st.attachment, time), 0);
      if (k == t.current.attachmentKey[i]) continue;
      t.current.attachmentKey[i] = k;
      const AttachmentKey& key = st.attachment[k];
      slots[st.slot].attachment = key.none ? nullptr : skeleton_.resolveAttachment(st.slot, key.name);
    }
  }
}

}  // namespace ink::anim
