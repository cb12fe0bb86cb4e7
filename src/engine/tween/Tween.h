#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace ink {

// What a tween drives. Positions are world or local; scale is the local scale; rotation is
// z in degrees and never wraps, so 720 means two full turns.
enum class TweenProperty : uint8_t {
  Position,
  LocalPosition,
  PositionX,
  PositionY,
  LocalPositionX,
  LocalPositionY,
  Scale,
  ScaleX,
  ScaleY,
  Rotation,
  LocalRotation,
  Float,
  Colour,    // through a getter and a setter
  Sequence,  // a timeline of other tweens and callbacks
};

// One entry on a sequence's timeline: a tween (slot + generation) or a callback.
struct SequenceItem {
  double start = 0.0;  // seconds from the sequence's start
  uint32_t slot = 0;
  uint32_t generation = 0;
  std::function<void()> callback;  // set for callbacks, empty for tweens
  bool done = false;               // completed / fired in the current loop
};

// The record behind a TweenHandle, owned by TweenSystem. Plain data; the system runs it.
struct Tween {
  static constexpr uint32_t kNoParent = UINT32_MAX;

  uint32_t generation = 1;  // bumped when the slot is freed, so old handles go stale
  bool inUse = false;
  bool dead = false;    // killed or completed; the slot is freed after the update pass
  bool joined = false;  // in the system's list of tweens running on their own

  TweenProperty property = TweenProperty::Float;
  ObjectRef target;  // the tween dies silently with this object
  bool hasTarget = false;
  int components = 1;  // 1 to 4 floats used in from / to / end

  std::array<float, 4> to{};    // end value as given (an offset when relative)
  std::array<float, 4> from{};  // start value: explicit (NaN = unset), or read at the start
  std::array<float, 4> end{};   // resolved end value
  bool hasFrom = false;
  bool relative = false;
  bool started = false;     // start values captured
  bool reachedEnd = false;  // a sequence part that has completed in the current loop

  float duration = 0.0f;  // seconds per loop
  float delay = 0.0f;     // seconds before the first loop
  int loops = 1;          // -1 forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;  // runs on real time, also at time scale 0
  double elapsed = 0.0;   // seconds run, delay included

  std::function<void()> onComplete;
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<Color()> getColour;
  std::function<void(Color)> setColour;

  // Sequences: owner of a tween placed on a timeline, and a sequence's own timeline.
  uint32_t parent = kNoParent;
  std::vector<SequenceItem> items;
  double seqDuration = 0.0;  // seconds per loop: end of the latest item
  double head = 0.0;         // playhead within the current loop
  int64_t loopIndex = 0;

  // Length on a timeline: delay plus every loop (a forever loop counts once there).
  double span() const {
    if (property == TweenProperty::Sequence) return delay + seqDuration * (loops > 0 ? loops : 1);
    return delay + static_cast<double>(duration) * (loops > 0 ? loops : 1);
  }
};

}  // namespace ink
