/*
 * Runs delayed calls and coroutines for behaviours against the game clock. tick makes the due
 * calls first and then resumes routines whose wait is over, while endOfFrame resumes only those
 * waiting for that point. Stopping and cancelling just set flags; compact frees flagged entries
 * once depth_ is back at zero, so indexes stay valid while game code runs. Because that code can
 * also add entries and move the vectors, entries are found again by index and id after it returns.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace ink {

Scheduler::~Scheduler() {
  // The handles were released from their Routine objects, so the coroutine frames belong to the
  // scheduler.
  for (auto& r : routines_) destroyChain(r.handle);
}

void Scheduler::invoke(Behaviour* owner, const std::string& name, double due, double repeat, std::function<void()> fn) {
  invokes_.push_back({owner, name, due, repeat, std::move(fn)});
}

void Scheduler::cancelInvoke(const Behaviour* owner, const std::string* name) {
  for (auto& p : invokes_)
    if (p.owner == owner && (!name || p.name == *name)) p.cancelled = true;
  // Does nothing when called from inside a running call or routine; the outer pass then compacts
  // at its end.
  compact();
}

bool Scheduler::isInvoking(const Behaviour* owner, const std::string* name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
    return !p.cancelled && p.owner == owner && (!name || p.name == *name);
  });
}

Scheduler::Running* Scheduler::findRunning(RoutineId id) {
  for (auto& r : routines_)
    if (r.id == id) return &r;
  return nullptr;
}

RoutineId Scheduler::start(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  // Ids start at 1, which leaves 0 to mean that there was nothing to start.
  RoutineId id = ++nextRoutine_;
  routines_.push_back({id, owner, h});
  size_t index = routines_.size() - 1;
  // The body runs at once, up to its first wait, before start returns. A routine that never waits
  // is already finished here.
  if (drive(index, id, h, world_.time())) {
    if (Running* r = at(index, id)) r->finished = true;
  }
  compact();
  return id;
}

void Scheduler::stop(RoutineId id) {
  if (Running* r = findRunning(id)) r->finished = true;
  compact();
}

void Scheduler::stopAll(const Behaviour* owner) {
  for (auto& r : routines_)
    if (r.owner == owner) r.finished = true;
  compact();
}

bool Scheduler::isRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const Running& r) { return r.id == id && !r.finished; });
}

void Scheduler::forget(const Behaviour* owner) {
  for (auto& p : invokes_)
    if (p.owner == owner) p.cancelled = true;
  for (auto& r : routines_)
    if (r.owner == owner) r.finished = true;
  compact();
}

Routine::Handle Scheduler::innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// Turns a requested wait into an absolute time: 1.5 seconds asked for at game time 10 gives a
// deadline of 11.5.
void Scheduler::arm(Routine::Handle h, const GameTime& t) {
  auto& p = h.promise();
  switch (p.wait) {
    case WaitKind::GameSeconds:
      p.deadline = t.time + p.seconds;
      break;
    case WaitKind::RealSeconds:
      p.deadline = t.unscaledTime + p.seconds;
      break;
    default:
      p.deadline = 0;
      break;
  }
  p.frame = t.frameCount;
}

bool Scheduler::ready(Routine::Handle h, const GameTime& t, bool endOfFrame) {
  auto& p = h.promise();
  // Equality is allowed here, so a routine that suspends during a step's Update can resume at the
  // end of that same step.
  if (endOfFrame) return p.wait == WaitKind::EndOfFrame && t.frameCount >= p.frame;
  // Every wait lasts at least until the next step.
  if (t.frameCount <= p.frame) return false;
  switch (p.wait) {
    case WaitKind::Frame:
      return true;
    case WaitKind::GameSeconds:
      // The small slack covers summed step times that land a rounding error short of the deadline.
      return t.time + 1e-9 >= p.deadline;
    case WaitKind::RealSeconds:
      return t.unscaledTime + 1e-9 >= p.deadline;
    case WaitKind::EndOfFrame:
      return false;
    case WaitKind::Until:
      return p.until && p.until();
  }
  return false;
}

void Scheduler::destroyChain(Routine::Handle h) {
  if (!h) return;
  Routine::Handle child = h.promise().child;
  h.promise().child = {};
  // The nested frame goes first, since it may still refer to locals of the routine awaiting it.
  destroyChain(child);
  h.destroy();
}

// Resumes until the chain reaches a real wait (false) or the outermost routine ends or is stopped
// (true). If A awaits B and B waits one second, B is armed and A stays suspended; when B later
// ends, its frame is freed and A continues within the same call.
bool Scheduler::drive(size_t index, RoutineId id, Routine::Handle inner, const GameTime& t) {
  for (;;) {
    // The raised depth keeps a stop() made by the routine itself from destroying the frame that is
    // executing.
    ++depth_;
    inner.resume();
    --depth_;
    // A routine started meanwhile may have been appended, but nothing moves while depth_ > 0
    // except at the top level, where start() compacts only after this returns.
    Running* r = at(index, id);
    if (!r || r->finished) return true;  // stopped from inside
    if (!inner.done()) {
      Routine::Handle deeper = innermost(inner);
      if (deeper != inner) {  // a nested routine was awaited: it starts now
        inner = deeper;
        continue;
      }
      arm(inner, t);
      return false;
    }
    // The outermost frame is left for compact to free once the caller has flagged the entry.
    if (inner == r->handle) return true;
    // A nested routine ended: its parent continues in the same step.
    Routine::Handle parent = r->handle;
    while (parent.promise().child != inner) parent = parent.promise().child;
    // Unlinked before the destroy, so that innermost never follows a handle to a freed frame.
    parent.promise().child = {};
    inner.destroy();
    inner = parent;
  }
}

bool Scheduler::advance(size_t index, const GameTime& t, bool endOfFrame) {
  if (routines_[index].finished) return false;
  RoutineId id = routines_[index].id;
  // Only the deepest nested routine holds the wait that counts; those above it are suspended on
  // their child.
  Routine::Handle inner = innermost(routines_[index].handle);
  // A WaitUntil predicate is game code: it may start routines (moving routines_) or end this one.
  if (!ready(inner, t, endOfFrame)) return false;
  Running* r = at(index, id);
  if (!r || r->finished) return false;
  return drive(index, id, inner, t);
}

void Scheduler::tick(const GameTime& t) {
  ++depth_;
  // Calls due this step in due-time order; calls made meanwhile wait for a later step.
  size_t count = invokes_.size();
  std::vector<std::pair<double, size_t>> due;
  // Indexes rather than pointers are kept, because a call may append to invokes_ and move its
  // storage.
  for (size_t i = 0; i < count; ++i)
    if (!invokes_[i].cancelled && invokes_[i].due <= t.time + 1e-9) due.push_back({invokes_[i].due, i});
  // Stable, so calls with equal due times run in the order they were added.
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [when, i] : due) {
    (void)when;
    // An earlier call in this pass may have cancelled this one.
    if (invokes_[i].cancelled) continue;
    // A copy, because the entry itself can move while the function runs.
    std::function<void()> fn = invokes_[i].fn;
    // The next time counts from the due time, not from now, so lateness does not add up: due 1.0
    // with repeat 0.5 becomes 1.5 even if run at 1.01. A one-off is flagged before it runs, so
    // isInvoking no longer reports it from inside the call.
    if (invokes_[i].repeat > 0)
      invokes_[i].due += invokes_[i].repeat;
    else
      invokes_[i].cancelled = true;
    if (fn) fn();
  }
  // Routines started during the pass wait for the next step.
  size_t running = routines_.size();
  for (size_t i = 0; i < running; ++i)
    if (advance(i, t, false)) routines_[i].finished = true;
  --depth_;
  compact();
}

void Scheduler::endOfFrame(const GameTime& t) {
  ++depth_;
  size_t count = routines_.size();
  // Each routine is visited once per pass, so one that awaits EndOfFrame again waits for the next
  // step.
  for (size_t i = 0; i < count; ++i)
    if (advance(i, t, true)) routines_[i].finished = true;
  --depth_;
  compact();
}

void Scheduler::compact() {
  // Nothing is freed while a routine or call is running: it could be the one freed.
  if (depth_ != 0) return;
  std::erase_if(invokes_, [](const PendingInvoke& p) { return p.cancelled; });
  for (auto& r : routines_)
    if (r.finished && r.handle) {
      // The entry holds a bare handle, so erasing it alone would leave the frames allocated.
      destroyChain(r.handle);
      r.handle = {};
    }
  std::erase_if(routines_, [](const Running& r) { return r.finished; });
}

size_t Scheduler::invokeCount() const {
  // Flagged entries can linger until compact runs, so they are left out of the count.
  return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(), [](auto& p) { return !p.cancelled; }));
}
size_t Scheduler::routineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.finished; }));
}

}  // namespace ink
