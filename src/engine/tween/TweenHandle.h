#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace ink {

class World;
class GameObject;
class TweenSystem;
struct Tween;

// Generational reference to a running tween. Copies are cheap; once the tween has finished
// or was killed every call on a handle is a harmless no-op, even if its slot is reused.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(World* world, uint32_t slot, uint32_t generation) : world_(world), slot_(slot), generation_(generation) {}

  TweenHandle& ease(Ease e);
  TweenHandle& delay(float seconds);
  // n repetitions (-1 forever); a yoyo counts each direction as one.
  TweenHandle& loops(int n, LoopType type = LoopType::Restart);
  TweenHandle& onComplete(std::function<void()> fn);
  // Runs on real time: keeps moving while the game's time scale is 0.
  TweenHandle& unscaled(bool on = true);
  // The end value is an offset from the start value.
  TweenHandle& relative(bool on = true);
  // Explicit start value instead of the current one (components beyond the property's are ignored).
  TweenHandle& from(float v);
  TweenHandle& from(Vec2 v);
  TweenHandle& from(Vec3 v);
  TweenHandle& from(Color c);
  // Binds the tween's life to an object (useful for getter/setter tweens).
  TweenHandle& link(GameObject& obj);

  // Stops the tween. With complete it first jumps to the end value and calls onComplete.
  void kill(bool complete = false);
  // Alive: waiting out its delay or running (also when part of a running sequence).
  bool isPlaying() const;
  bool valid() const { return world_ != nullptr; }
  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }
  float duration() const;
  float elapsed() const;

  bool operator==(const TweenHandle& o) const {
    return world_ == o.world_ && slot_ == o.slot_ && generation_ == o.generation_;
  }

 protected:
  friend class TweenSystem;
  friend class Sequence;
  TweenSystem* system() const;
  Tween* record() const;  // nullptr when stale or finished

  World* world_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace ink
