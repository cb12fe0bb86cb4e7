#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace ink {

// A timeline of tweens and callbacks played as one tween. Tweens placed on it stop running
// on their own; they start when the playhead reaches them. Parts and callbacks complete in
// time order (ties in the order they were added).
class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  explicit Sequence(const TweenHandle& h) : TweenHandle(h) {}

  // Places t after everything already on the timeline.
  Sequence& append(TweenHandle t);
  // Places t at `atSeconds` from the start, overlapping whatever runs then.
  Sequence& insert(float atSeconds, TweenHandle t);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float atSeconds, std::function<void()> fn);

  Sequence& delay(float seconds) {
    TweenHandle::delay(seconds);
    return *this;
  }
  Sequence& loops(int n, LoopType type = LoopType::Restart) {
    TweenHandle::loops(n, type);
    return *this;
  }
  Sequence& onComplete(std::function<void()> fn) {
    TweenHandle::onComplete(std::move(fn));
    return *this;
  }
  Sequence& unscaled(bool on = true) {
    TweenHandle::unscaled(on);
    return *this;
  }

  // Seconds of one loop of the timeline.
  float timelineDuration() const;
};

}  // namespace ink
