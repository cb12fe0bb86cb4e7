#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace ink {

class World;
class GameObject;

// Runs every tween of one World. It registers itself as the World's service and is stepped
// once per logic step after Update, delayed calls and routines. Either own one next to the
// World (it must not outlive it) or let of() install one that the World keeps.
//
// Safe re-entry: tweens created while the tweens are being updated (from completion
// callbacks) join at the next step; kills only mark, and slots are freed after the pass.
class TweenSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The World's tween system; installs one owned by the World when it has none yet.
  static TweenSystem& of(World& world);

  World& world() const { return world_; }

  // Advances every running tween; scaled ones by scaledSeconds, unscaled ones by realSeconds.
  void update(float scaledSeconds, float realSeconds);

  // A new tween of `property` on `target` (nullptr for getter/setter tweens) towards `to`.
  // The caller fills in getters and setters through record().
  TweenHandle create(TweenProperty property, GameObject* target, int components, std::array<float, 4> to,
                     float seconds);
  TweenHandle createSequence(GameObject* target);

  // Places `child` on the timeline of `sequence` at `atSeconds` (< 0: after the last item).
  bool place(uint32_t seqSlot, uint32_t seqGeneration, uint32_t childSlot, uint32_t childGeneration, double atSeconds);
  void placeCallback(Tween& sequence, double atSeconds, std::function<void()> fn);

  void kill(Tween& t, bool complete);
  // Kills every tween and sequence bound to the object; returns how many.
  int killTweensOf(ObjectId id, bool complete = false);
  void killAll();
  // Tweens and sequences alive that are bound to the object.
  int countTweensOf(ObjectId id) const;

  // Tweens alive (waiting or running), sequence parts included.
  size_t aliveCount() const;

  // Live record of a handle, or nullptr when stale, finished or killed.
  Tween* find(uint32_t slot, uint32_t generation) const;

 private:
  TweenSystem(World& world, bool hookOwnsIt);
  Tween* findAny(uint32_t slot, uint32_t generation) const;
  uint32_t allocate();
  void freeSlot(uint32_t slot);
  // Evaluates t at `elapsed` seconds of its own time; true when it has reached its end.
  bool advance(Tween& t, double elapsed);
  bool advanceSequence(Tween& s, double elapsed);
  void playLeg(Tween& s, double local);  // moves the playhead within the current loop
  void playForward(Tween& s, double to);
  void playBackward(Tween& s, double to);
  void rewind(Tween& t);          // back to its start value (a nested timeline: to its first loop)
  void rewindTimeline(Tween& s);  // a timeline's parts back to their start, for its next loop
  void start(Tween& t);
  void write(Tween& t, float eased);
  void writeFinal(Tween& t);
  void finish(Tween& t);
  void markDead(Tween& t);
  // Bound to the object `id` names, through whichever of its handles.
  bool boundTo(const Tween& t, ObjectId id) const;
  bool targetGone(const Tween& t) const { return t.hasTarget && !t.target.alive(); }

  World& world_;
  std::shared_ptr<bool> alive_;                // the step hook outlives us; it checks this first
  std::vector<std::unique_ptr<Tween>> slots_;  // records never move, so pointers stay valid
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> active_;    // running on their own, in creation order
  std::vector<uint32_t> incoming_;  // created since the last update; join at the next
  bool updating_ = false;
};

}  // namespace ink
