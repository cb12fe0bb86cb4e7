/*
 * Builds a timeline by forwarding each call to the TweenSystem that owns the sequence's record.
 * Calls on a stale or finished handle change nothing but still return the sequence, so chains keep
 * working.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace ink {

namespace {
// A negative time means the end of the timeline. A refused tween is logged and left as it was.
void placeOrLog(TweenSystem* sys, uint32_t seqSlot, uint32_t seqGen, uint32_t slot, uint32_t gen, double at,
                bool childValid) {
  if (!sys || !childValid) return;
  if (!sys->place(seqSlot, seqGen, slot, gen, at))
    logLine("Sequence: tween not placed (finished, already on a timeline, or the sequence itself)");
}
}  // namespace

Sequence& Sequence::append(TweenHandle t) {
  if (record()) placeOrLog(system(), slot_, generation_, t.slot_, t.generation_, -1.0, t.valid());
  return *this;
}

Sequence& Sequence::insert(float atSeconds, TweenHandle t) {
  // Clamped because a negative time would be taken as an append.
  if (record()) placeOrLog(system(), slot_, generation_, t.slot_, t.generation_, std::max(0.0f, atSeconds), t.valid());
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  // Only the end moves: after a 2 s timeline, an interval of 1 makes the next append start at 3.
  if (Tween* s = record()) s->seqDuration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  if (Tween* s = record()) system()->placeCallback(*s, -1.0, std::move(fn));
  return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> fn) {
  if (Tween* s = record()) system()->placeCallback(*s, std::max(0.0f, atSeconds), std::move(fn));
  return *this;
}

float Sequence::timelineDuration() const {
  Tween* s = record();
  return s ? static_cast<float>(s->seqDuration) : 0.0f;
}

}  // namespace ink
