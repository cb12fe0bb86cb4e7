/*
 * Stores tweens in reusable slots and moves them once per world step. New slots wait in a queue
 * until the next update, which lets them join the running list, advances each by its own clock,
 * completes the finished ones and then frees the dead. Advancing works from total elapsed time, so
 * a sequence drives its parts by handing them a local time. User callbacks can create, kill or
 * place tweens in the middle of a pass; killing therefore only sets a flag, and slots are given
 * back at the end of update.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace ink {

TweenSystem::TweenSystem(World& world) : TweenSystem(world, false) {}

// Both hooks hold their own copy of the shared flag, so one that runs after the system is
// destroyed sees false and does not touch it.
TweenSystem::TweenSystem(World& world, bool hookOwnsIt) : world_(world), alive_(std::make_shared<bool>(true)) {
  world_.setService<TweenSystem>(this);
  // A pooled object's tweens end with its life (bound through either of its
  // handles).
  world_.addLifeEndHook([this, alive = alive_](GameObject& obj) {
    if (*alive) killTweensOf(obj.id());
  });
  // The instance made by of() is updated by the hook that owns it; a second hook here would
  // advance it twice per step.
  if (hookOwnsIt) return;
  world_.addStepHook(StepPhase::AfterUpdate, [this, alive = alive_](World& w) {
    if (*alive) update(w.time().deltaTime, w.time().unscaledDeltaTime);
  });
}

TweenSystem& TweenSystem::of(World& world) {
  if (TweenSystem* s = world.service<TweenSystem>()) return *s;
  // Held by its own step hook, so it lives exactly as long as the World's
  // hooks.
  std::shared_ptr<TweenSystem> owned(new TweenSystem(world, true));
  world.addStepHook(StepPhase::AfterUpdate,
                    [owned](World& w) { owned->update(w.time().deltaTime, w.time().unscaledDeltaTime); });
  return *owned;
}

TweenSystem::~TweenSystem() {
  *alive_ = false;
  // Another system may have registered since, and its entry must stay.
  if (world_.service<TweenSystem>() == this) world_.setService<TweenSystem>(nullptr);
}

// --- Slots.

uint32_t TweenSystem::allocate() {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    // Each record has its own heap allocation, so Tween references stay valid when a callback
    // creates tweens and slots_ grows.
    slots_.push_back(std::make_unique<Tween>());
  }
  Tween& t = *slots_[slot];
  // The generation must survive the reset, or handles to the slot's former tween could match the
  // new one.
  uint32_t generation = t.generation;
  t = Tween{};
  t.generation = generation;
  t.inUse = true;
  incoming_.push_back(slot);
  return slot;
}

// Frees a slot together with the parts of its sequence. Parts are looked up with findAny because
// they are normally marked dead by now, and find would miss them.
void TweenSystem::freeSlot(uint32_t slot) {
  Tween& t = *slots_[slot];
  if (!t.inUse) return;
  // Parts of a sequence are owned by it and go with it.
  for (const SequenceItem& item : t.items)
    if (!item.callback)
      if (Tween* c = findAny(item.slot, item.generation); c && c->parent == slot) freeSlot(item.slot);
  uint32_t generation = t.generation + 1;
  if (generation == 0) generation = 1;  // 0 is the null handle
  t = Tween{};
  t.generation = generation;
  freeSlots_.push_back(slot);
}

// Also returns dead tweens whose slot is not yet freed; find leaves those out.
Tween* TweenSystem::findAny(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  Tween* t = slots_[slot].get();
  return t->inUse && t->generation == generation ? t : nullptr;
}

Tween* TweenSystem::find(uint32_t slot, uint32_t generation) const {
  Tween* t = findAny(slot, generation);
  return t && !t->dead ? t : nullptr;
}

// Counts tweens placed on sequences, but not the sequences themselves.
size_t TweenSystem::aliveCount() const {
  size_t n = 0;
  for (auto& t : slots_) n += t->inUse && !t->dead && t->property != TweenProperty::Sequence;
  return n;
}

// --- Creation.

TweenHandle TweenSystem::create(TweenProperty property, GameObject* target, int components, std::array<float, 4> to,
                                float seconds) {
  uint32_t slot = allocate();
  Tween& t = *slots_[slot];
  t.property = property;
  if (target) {
    t.target = ObjectRef(*target);
    t.hasTarget = true;
  }
  // Values are held in arrays of four floats, which write indexes up to this count.
  t.components = std::clamp(components, 1, 4);
  t.to = to;
  t.duration = std::max(0.0f, seconds);
  return TweenHandle(&world_, slot, t.generation);
}

TweenHandle TweenSystem::createSequence(GameObject* target) {
  TweenHandle h = create(TweenProperty::Sequence, target, 1, {}, 0.0f);
  slots_[h.slot_]->ease = Ease::Linear;
  return h;
}

// Moves a tween onto a timeline. It refuses stale handles, a tween that already has a parent, a
// parent that is no sequence, and any cycle. With a negative time on a 2 s timeline, a part with a
// span of 1.5 starts at 2 and the timeline grows to 3.5.
bool TweenSystem::place(uint32_t seqSlot, uint32_t seqGeneration, uint32_t childSlot, uint32_t childGeneration,
                        double at) {
  Tween* s = find(seqSlot, seqGeneration);
  Tween* c = find(childSlot, childGeneration);
  if (!s || !c || c == s || c->parent != Tween::kNoParent || s->property != TweenProperty::Sequence) return false;
  // A sequence may not end up inside itself.
  for (const Tween* p = s; p->parent != Tween::kNoParent; p = slots_[p->parent].get())
    if (p->parent == childSlot) return false;
  // From here on the parent supplies the part's time; update skips it and drops it from the
  // running list.
  c->parent = seqSlot;
  c->elapsed = 0.0;
  if (at < 0.0) at = s->seqDuration;
  s->items.push_back({at, childSlot, childGeneration, {}, false});
  s->seqDuration = std::max(s->seqDuration, at + c->span());
  return true;
}

// An empty function leaves an item with generation 0, which no slot ever has, so playback treats
// it as a tween that is gone.
void TweenSystem::placeCallback(Tween& s, double at, std::function<void()> fn) {
  if (at < 0.0) at = s.seqDuration;
  s.items.push_back({at, 0, 0, std::move(fn), false});
  s.seqDuration = std::max(s.seqDuration, at);
}

// --- Values.

namespace {

// Single-value properties use the first component only. The object must not be null for transform
// properties.
std::array<float, 4> readValue(const Tween& t, GameObject* o) {
  std::array<float, 4> v{};
  switch (t.property) {
    case TweenProperty::Position: {
      Vec3 p = o->position();
      v = {p.x, p.y, p.z, 0};
      break;
    }
    case TweenProperty::LocalPosition: {
      Vec3 p = o->localPosition();
      v = {p.x, p.y, p.z, 0};
      break;
    }
    case TweenProperty::PositionX:
      v[0] = o->position().x;
      break;
    case TweenProperty::PositionY:
      v[0] = o->position().y;
      break;
    case TweenProperty::LocalPositionX:
      v[0] = o->localPosition().x;
      break;
    case TweenProperty::LocalPositionY:
      v[0] = o->localPosition().y;
      break;
    case TweenProperty::Scale: {
      Vec2 s = o->localScale();
      v = {s.x, s.y, 0, 0};
      break;
    }
    case TweenProperty::ScaleX:
      v[0] = o->localScale().x;
      break;
    case TweenProperty::ScaleY:
      v[0] = o->localScale().y;
      break;
    case TweenProperty::Rotation:
      v[0] = o->rotation();
      break;
    case TweenProperty::LocalRotation:
      v[0] = o->localRotation();
      break;
    default:
      break;
  }
  return v;
}

void writeValue(const Tween& t, GameObject* o, const std::array<float, 4>& v) {
  switch (t.property) {
    case TweenProperty::Position:
      o->setPosition({v[0], v[1], v[2]});
      break;
    case TweenProperty::LocalPosition:
      o->setLocalPosition({v[0], v[1], v[2]});
      break;
    // The single-axis cases read the value back first, so other tweens can drive the remaining
    // axes at the same time.
    case TweenProperty::PositionX: {
      Vec3 p = o->position();
      p.x = v[0];
      o->setPosition(p);
      break;
    }
    case TweenProperty::PositionY: {
      Vec3 p = o->position();
      p.y = v[0];
      o->setPosition(p);
      break;
    }
    case TweenProperty::LocalPositionX: {
      Vec3 p = o->localPosition();
      p.x = v[0];
      o->setLocalPosition(p);
      break;
    }
    case TweenProperty::LocalPositionY: {
      Vec3 p = o->localPosition();
      p.y = v[0];
      o->setLocalPosition(p);
      break;
    }
    case TweenProperty::Scale:
      o->setLocalScale({v[0], v[1]});
      break;
    case TweenProperty::ScaleX:
      o->setLocalScale({v[0], o->localScale().y});
      break;
    case TweenProperty::ScaleY:
      o->setLocalScale({o->localScale().x, v[0]});
      break;
    case TweenProperty::Rotation:
      o->setRotation(v[0]);
      break;
    case TweenProperty::LocalRotation:
      o->setLocalRotation(v[0]);
      break;
    default:
      break;
  }
}

}  // namespace

// Captures start and end values when the delay is over, not at creation, so the tween starts from
// wherever the object is by then. Later loops reuse the captured values.
void TweenSystem::start(Tween& t) {
  t.started = true;
  std::array<float, 4> current{};
  if (t.property == TweenProperty::Float) {
    if (t.getFloat) current[0] = t.getFloat();
  } else if (t.property == TweenProperty::Colour) {
    if (t.getColour) {
      Color c = t.getColour();
      current = {c.r, c.g, c.b, c.a};
    }
  } else if (GameObject* o = t.target.get()) {
    current = readValue(t, o);
  }
  // Explicit start components are set, the rest (NaN) start where the value is
  // now.
  for (int i = 0; i < 4; ++i)
    if (!t.hasFrom || std::isnan(t.from[i])) t.from[i] = current[i];
  // A relative tween from 10 with an offset of 5 ends at 15.
  for (int i = 0; i < 4; ++i) t.end[i] = t.relative ? t.from[i] + t.to[i] : t.to[i];
}

void TweenSystem::write(Tween& t, float e) {
  std::array<float, 4> v{};
  // Progress of exactly 0 or 1 copies the stored value, as interpolation could miss it by a
  // rounding error. Progress outside that range extrapolates, which the back and elastic curves
  // need.
  for (int i = 0; i < t.components; ++i)
    v[i] = e == 1.0f ? t.end[i] : e == 0.0f ? t.from[i] : t.from[i] + (t.end[i] - t.from[i]) * e;
  switch (t.property) {
    case TweenProperty::Float:
      if (t.setFloat) t.setFloat(v[0]);
      return;
    case TweenProperty::Colour:
      if (t.setColour) t.setColour(Color{v[0], v[1], v[2], v[3]});
      return;
    case TweenProperty::Sequence:
      return;
    default:
      if (GameObject* o = t.target.get()) writeValue(t, o, v);
  }
}

// A yoyo with an even count ends where it began: 2 loops finish on the start value, 3 on the end
// value.
void TweenSystem::writeFinal(Tween& t) {
  bool backAtStart = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
  write(t, backAtStart ? 0.0f : 1.0f);
}

// --- Running.

bool TweenSystem::advance(Tween& t, double elapsed) {
  if (t.property == TweenProperty::Sequence) return advanceSequence(t, elapsed);
  if (elapsed < t.delay) return false;
  if (!t.started) start(t);
  double p = elapsed - t.delay;
  double d = t.duration;
  // A zero-length tween completes at once, even when asked to loop forever.
  if (d <= 0.0 || (t.loops > 0 && p >= d * t.loops)) {
    writeFinal(t);
    return true;
  }
  double k = std::floor(p / d);
  double f = (p - k * d) / d;
  // Rounding can push the fraction up to 1, which belongs to the start of the next loop.
  if (f >= 1.0) {
    f = 0.0;
    k += 1.0;
  }
  bool backward = t.loopType == LoopType::Yoyo && std::fmod(k, 2.0) != 0.0;
  float x = static_cast<float>(backward ? 1.0 - f : f);
  write(t, evaluateEase(t.ease, x));
  return false;
}

// Plays a timeline up to a total elapsed time. With a 2 s timeline and 3 loops, elapsed 7 gives k
// = 3, which is clamped to loop 2 at local time 2; loops 0 and 1 are played to their ends first.
bool TweenSystem::advanceSequence(Tween& s, double elapsed) {
  if (elapsed < s.delay) return false;
  s.started = true;
  double p = elapsed - s.delay;
  double d = s.seqDuration;
  // An empty or instant timeline fires everything at once and completes, even when set to loop
  // forever. This also avoids dividing by zero below.
  if (d <= 0.0) {
    playForward(s, 0.0);
    return !s.dead;
  }
  int64_t k = static_cast<int64_t>(std::floor(p / d));
  double local = p - static_cast<double>(k) * d;
  bool last = s.loops > 0 && k >= s.loops;
  if (last) {
    k = s.loops - 1;
    local = d;
  }
  // Finish every loop the playhead has passed, so nothing on them is skipped.
  while (s.loopIndex < k) {
    playLeg(s, d);
    // A callback in that leg may have killed the sequence.
    if (s.dead) return false;
    ++s.loopIndex;
    // A yoyo is not rewound, because its next leg plays back from where this one stopped.
    if (s.loopType == LoopType::Restart) rewindTimeline(s);
  }
  playLeg(s, local);
  return last && !s.dead;
}

// Odd legs of a yoyo run backward: 0.5 s into such a leg of a 2 s timeline puts the playhead at
// 1.5.
void TweenSystem::playLeg(Tween& s, double local) {
  bool backward = s.loopType == LoopType::Yoyo && (s.loopIndex % 2) != 0;
  if (backward)
    playBackward(s, s.seqDuration - local);
  else
    playForward(s, local);
}

// Works in two passes. The first advances the parts in the order they were added and collects what
// was completed or passed; the second sorts these by time and fires them. A long step thus still
// runs callbacks in timeline order.
void TweenSystem::playForward(Tween& s, double to) {
  struct Event {
    double time;
    size_t item;
  };
  std::vector<Event> events;
  for (size_t i = 0; i < s.items.size(); ++i) {
    SequenceItem& item = s.items[i];
    if (item.done || to < item.start) continue;
    if (item.callback) {
      events.push_back({item.start, i});
      continue;
    }
    Tween* c = find(item.slot, item.generation);
    if (!c || targetGone(*c)) {
      if (c) markDead(*c);  // its object is gone: silently out of the timeline
      item.done = true;
      continue;
    }
    double start = item.start;  // a nested timeline's callbacks may grow s.items
    if (advance(*c, to - start)) events.push_back({start + c->span(), i});
  }
  s.head = to;
  // The sort must be stable, so that equal times keep the order in which items were added.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  // Items are marked done as they fire, so a callback that completes this
  // timeline at once (kill with complete) still fires the ones after it exactly
  // once.
  for (const Event& e : events) {
    if (s.dead) return;
    if (s.items[e.item].done) continue;
    s.items[e.item].done = true;
    // Copies: the callback may add to this timeline or kill things.
    SequenceItem item = s.items[e.item];
    if (item.callback) {
      item.callback();
    } else if (Tween* c = find(item.slot, item.generation); c && !targetGone(*c)) {
      // Tells kill that this part has already completed in this loop, so its callback does not run
      // again.
      c->reachedEnd = true;
      if (c->onComplete) {
        // Copied rather than moved, because the part can complete again in a later loop.
        auto fn = c->onComplete;
        fn();
      }
    }
  }
}

// Takes the playhead back to a time. Items are visited last to first, so where several drive the
// same property the one added first writes last. Callbacks passed on the way fire again.
void TweenSystem::playBackward(Tween& s, double to) {
  std::vector<size_t> callbacks;
  for (size_t n = s.items.size(); n-- > 0;) {
    SequenceItem& item = s.items[n];
    if (item.callback) {
      if (item.done && item.start >= to) {
        // Cleared so that it fires once on this leg and is ready for the next forward one.
        item.done = false;
        callbacks.push_back(n);
      }
      continue;
    }
    Tween* c = find(item.slot, item.generation);
    if (!c || targetGone(*c)) {
      if (c) markDead(*c);
      item.done = true;
      continue;
    }
    // A part that has not started changed nothing, so there is nothing to undo.
    if (!c->started) continue;
    double local = to - item.start;
    // The playhead is before the part's first loop, so the part goes back to its start value.
    if (local <= c->delay) {
      if (c->property == TweenProperty::Sequence)
        rewind(*c);
      else
        write(*c, 0.0f);
    } else {
      // A nested timeline's loop index only counts up while advancing, so it is reset and played
      // up to the local time.
      if (c->property == TweenProperty::Sequence) rewind(*c);
      advance(*c, local);
    }
    // The part is unfinished at this time, so it is reopened and can complete on the next forward
    // leg.
    if (item.start + c->span() > to) {
      item.done = false;
      c->reachedEnd = false;
    }
  }
  s.head = to;
  // Callbacks are met in descending time order on the way back.
  std::stable_sort(callbacks.begin(), callbacks.end(),
                   [&](size_t a, size_t b) { return s.items[a].start > s.items[b].start; });
  for (size_t i : callbacks) {
    if (s.dead) return;
    // A copy, as the callback may add items and reallocate the list it is stored in.
    auto fn = s.items[i].callback;
    fn();
  }
}

// Resets a timeline for its next loop without firing callbacks. Parts stay started, so they keep
// their captured start values.
void TweenSystem::rewindTimeline(Tween& s) {
  for (size_t n = s.items.size(); n-- > 0;) {
    SequenceItem& item = s.items[n];
    item.done = false;
    if (item.callback) continue;
    if (Tween* c = find(item.slot, item.generation); c && c->started && !targetGone(*c)) rewind(*c);
  }
  s.head = 0.0;
}

void TweenSystem::rewind(Tween& t) {
  if (t.property == TweenProperty::Sequence) {
    rewindTimeline(t);
    t.loopIndex = 0;
    return;
  }
  t.reachedEnd = false;
  if (t.started) write(t, 0.0f);
}

// Only flags the tween and, through recursion, its parts. No callback runs, and update frees the
// slots later.
void TweenSystem::markDead(Tween& t) {
  if (t.dead) return;
  t.dead = true;
  for (const SequenceItem& item : t.items)
    if (!item.callback)
      if (Tween* c = find(item.slot, item.generation)) markDead(*c);
}

// Marks the tween dead before calling back, so a kill from inside the callback returns at once and
// completion cannot run twice.
void TweenSystem::finish(Tween& t) {
  markDead(t);
  if (t.onComplete && !targetGone(t)) {
    auto fn = std::move(t.onComplete);
    fn();
  }
}

void TweenSystem::update(float scaled, float real) {
  updating_ = true;
  std::vector<uint32_t> fresh;
  // Tweens created by callbacks during this update land in the emptied queue and first run in the
  // next one.
  fresh.swap(incoming_);
  for (uint32_t slot : fresh) {
    Tween& t = *slots_[slot];
    // A slot freed and reused since it was queued appears twice; it joins once.
    if (!t.inUse || t.joined || t.parent != Tween::kNoParent) continue;
    t.joined = true;
    active_.push_back(slot);
  }

  // New tweens from callbacks go to incoming_, so active_ does not change
  // during the pass.
  for (size_t i = 0; i < active_.size(); ++i) {
    Tween* t = slots_[active_[i]].get();
    if (!t->inUse || t->dead || t->parent != Tween::kNoParent) continue;
    if (targetGone(*t)) {
      markDead(*t);
      continue;
    }
    float dt = t->unscaled ? real : scaled;
    // At time scale 0 scaled tweens stand still, and even a zero-length one waits to complete.
    if (dt <= 0.0f) continue;
    t->elapsed += dt;
    if (advance(*t, t->elapsed) && !t->dead) finish(*t);
  }

  // Compacts the running list in place and in order, freeing dead tweens. Parts are only dropped
  // here; their slots are freed with their sequence.
  size_t keep = 0;
  for (uint32_t slot : active_) {
    Tween& t = *slots_[slot];
    if (!t.inUse || t.parent != Tween::kNoParent) continue;  // taken over by a sequence
    if (t.dead) {
      freeSlot(slot);
      continue;
    }
    active_[keep++] = slot;
  }
  active_.resize(keep);
  updating_ = false;
}

// --- Killing.

void TweenSystem::kill(Tween& t, bool complete) {
  if (t.dead) return;
  // A sequence part that has already completed in this loop has nothing left to
  // complete.
  if (complete && !targetGone(t) && !t.reachedEnd) {
    if (t.property == TweenProperty::Sequence) {
      if (t.loops > 0)
        advanceSequence(t, t.span());
      else {
        // An endless sequence has no last loop, so the current leg is played to its end instead.
        t.started = true;
        playLeg(t, t.seqDuration);
      }
    } else {
      // The end value is worked out in start, so a tween still in its delay needs it before
      // jumping there.
      if (!t.started) start(t);
      if (t.loops > 0)
        writeFinal(t);
      else
        write(t, 1.0f);
    }
    if (t.dead) return;  // a callback on the way killed it
    finish(t);
    return;
  }
  markDead(t);
}

bool TweenSystem::boundTo(const Tween& t, ObjectId id) const {
  if (!t.hasTarget) return false;
  if (t.target.id() == id) return true;
  // The same object through another of its handles (the built one of a pooled
  // object).
  GameObject* o = world_.get(id);
  return o && t.target.get() == o;
}

// Returns how many tweens it killed itself; parts that died with their sequence earlier in the
// loop are skipped as dead.
int TweenSystem::killTweensOf(ObjectId id, bool complete) {
  int n = 0;
  // Goes by index, because a completion callback may create tweens and grow slots_.
  for (size_t i = 0; i < slots_.size(); ++i) {
    Tween& t = *slots_[i];
    if (!t.inUse || t.dead || !boundTo(t, id)) continue;
    kill(t, complete);
    ++n;
  }
  return n;
}

int TweenSystem::countTweensOf(ObjectId id) const {
  int n = 0;
  for (auto& t : slots_) n += t->inUse && !t->dead && boundTo(*t, id);
  return n;
}

// No completion callbacks run, and the slots stay occupied until the next update.
void TweenSystem::killAll() {
  for (auto& t : slots_)
    if (t->inUse) markDead(*t);
}

}  // namespace ink
