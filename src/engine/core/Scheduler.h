#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameTime.h"
#include "engine/core/Routine.h"

namespace ink {

class World;

// Pending delayed calls and running routines of every behaviour.
class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();

  void invoke(Behaviour* owner, const std::string& name, double due, double repeat, std::function<void()> fn);
  void cancelInvoke(const Behaviour* owner, const std::string* name);
  bool isInvoking(const Behaviour* owner, const std::string* name) const;

  RoutineId start(Behaviour* owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(const Behaviour* owner);
  bool isRunning(RoutineId id) const;

  // Ends everything owned by the behaviour (deactivation, destruction).
  void forget(const Behaviour* owner);

  // Runs due invokes and resumes routines whose wait is over (not EndOfFrame ones).
  void tick(const GameTime& t);
  // Resumes the routines waiting for the end of the frame.
  void endOfFrame(const GameTime& t);

  size_t invokeCount() const;
  size_t routineCount() const;

 private:
  struct PendingInvoke {
    Behaviour* owner;
    std::string name;
    double due;
    double repeat;  // <= 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Running {
    RoutineId id;
    Behaviour* owner;
    Routine::Handle handle;
    bool finished = false;
  };
  // Drives the innermost awaited routine; returns true when the whole chain finished.
  bool advance(size_t index, const GameTime& t, bool endOfFrame);
  Running* findRunning(RoutineId id);
  // Entries keep their index while a pass runs (compaction waits for it to end).
  Running* at(size_t index, RoutineId id) {
    return index < routines_.size() && routines_[index].id == id ? &routines_[index] : nullptr;
  }
  static Routine::Handle innermost(Routine::Handle h);
  static bool ready(Routine::Handle h, const GameTime& t, bool endOfFrame);
  static void arm(Routine::Handle h, const GameTime& t);
  // Resumes `inner` (part of routine id's chain) and keeps going through nested starts and
  // finished children. Returns true when the whole routine is over.
  bool drive(size_t index, RoutineId id, Routine::Handle inner, const GameTime& t);
  static void destroyChain(Routine::Handle h);
  void compact();

  World& world_;
  std::vector<PendingInvoke> invokes_;
  std::vector<Running> routines_;
  RoutineId nextRoutine_ = 0;
  int depth_ = 0;
};

}  // namespace ink
