/*
 * World steps of 1/60 s drive named Invokes and coroutines here, and the tests check when each
 * resumes, what cancels it and what is left in the scheduler. An empty Host component owns the
 * timers and routines, so switching off or destroying its object must end them. Most routines
 * write to a log owned by the test, which shows both the order of resumption and whether a routine
 * went past its wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using namespace ink;

namespace {
struct Host : Behaviour {};

// Steps until `seconds` of real time (60 Hz) have passed.
void run(World& w, float seconds) {
  // Adding 0.5 rounds to the nearest step: 0.15 s at scale 1.3 is about 6.92 steps, so 7 are run.
  int n = static_cast<int>(seconds * 60.0f + 0.5f);
  for (int i = 0; i < n; ++i) w.step();
}

Routine timedRoutine(std::vector<std::string>* log, float wait) {
  log->push_back("begin");
  co_await WaitForSeconds(wait);
  log->push_back("after");
}
}  // namespace

// Invokes and routines follow game time: a 1 s wait takes 1 / timeScale real seconds.
class TimeScaleTest : public ::testing::TestWithParam<float> {};

TEST_P(TimeScaleTest, InvokeAndRoutineWaitOnGameTime) {
  float scale = GetParam();
  World w;
  auto& h = w.create("h").AddComponent<Host>();
  w.time().timeScale = scale;
  int calls = 0;
  std::vector<std::string> log;
  h.Invoke("Go", 1.0f, [&] { ++calls; });
  h.StartCoroutine(timedRoutine(&log, 1.0f));
  // The body runs up to its first co_await inside StartCoroutine, before any step.
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  // Dividing by the scale gives 0.9 s of game time in each case, just short of the wait; at 0.5
  // that is 108 steps. The next run brings it to about 1.05 s.
  run(w, 0.9f / scale);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log.size(), 1u);
  run(w, 0.15f / scale);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest, ::testing::Values(0.5f, 1.0f, 1.3f));

TEST(Scheduler, TimeScaleZeroStandsStillButRealtimeWaitsRun) {
  World w;
  auto& h = w.create("h").AddComponent<Host>();
  w.time().timeScale = 0.0f;
  int game = 0, real = 0;
  h.Invoke("G", 0.1f, [&] { ++game; });
  // The pointer is a parameter, not a capture: the temporary lambda dies with this statement,
  // while the coroutine frame keeps its own copy of the parameters.
  h.StartCoroutine([](int* r) -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    ++*r;
  }(&real));
  run(w, 2.0f);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  EXPECT_TRUE(h.IsInvoking("G"));
}

TEST(Scheduler, SameNameInvokesBothRunAndCancelByName) {
  World w;
  auto& h = w.create("h").AddComponent<Host>();
  int a = 0, b = 0;
  h.Invoke("A", 0.2f, [&] { ++a; });
  h.Invoke("A", 0.3f, [&] { ++a; });
  h.Invoke("B", 0.2f, [&] { ++b; });
  EXPECT_TRUE(h.IsInvoking("A"));
  run(w, 0.5f);
  EXPECT_EQ(a, 2);
  h.Invoke("A", 0.2f, [&] { ++a; });
  h.Invoke("B", 0.2f, [&] { ++b; });
  h.CancelInvoke("A");
  EXPECT_FALSE(h.IsInvoking("A"));
  EXPECT_TRUE(h.IsInvoking("B"));
  run(w, 0.5f);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  h.Invoke("A", 0.1f, [&] { ++a; });
  h.Invoke("B", 0.1f, [&] { ++b; });
  h.CancelInvoke();
  run(w, 0.5f);
  // Each counter stood at 2 before this round, so a sum of 4 means that the nameless cancel
  // stopped both timers.
  EXPECT_EQ(a + b, 4);
}

TEST(Scheduler, DeactivationAndDestructionEndRoutinesAndInvokes) {
  World w;
  GameObject& o = w.create("h");
  auto& h = o.AddComponent<Host>();
  std::vector<std::string> log;
  int calls = 0;
  h.StartCoroutine(timedRoutine(&log, 0.5f));
  h.Invoke("X", 0.5f, [&] { ++calls; });
  o.SetActive(false);
  // Switching the object back on must not revive what the deactivation ended.
  o.SetActive(true);
  run(w, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  EXPECT_EQ(calls, 0);
  h.StartCoroutine(timedRoutine(&log, 0.5f));
  w.destroy(&o);
  run(w, 1.0f);
  // Two entries are the two "begin" lines; neither routine reached "after".
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(w.scheduler().routineCount(), 0u);
}

TEST(Scheduler, FramesEndOfFrameNestedAndStop) {
  World w;
  auto& h = w.create("h").AddComponent<Host>();
  std::vector<std::string> log;
  struct Late : Behaviour {
    std::vector<std::string>* log;
    void LateUpdate() override { log->push_back("late"); }
  };
  w.create("l").AddComponent<Late>().log = &log;
  auto inner = [](std::vector<std::string>* l) -> Routine {
    l->push_back("inner");
    co_await NextFrame();
    l->push_back("inner2");
  };
  // Capturing inner by reference is fine across the waits because both lambdas are named locals
  // that outlive the routine.
  auto outer = [&](std::vector<std::string>* l) -> Routine {
    co_await inner(l);
    l->push_back("outer");
    co_await EndOfFrame();
    l->push_back("eof");
  };
  h.StartCoroutine(outer(&log));
  EXPECT_EQ(log, std::vector<std::string>{"inner"});
  w.step();
  // One step finishes the nested routine and resumes the outer one before LateUpdate; the
  // end-of-frame wait resumes after it.
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner2", "outer", "late", "eof"}));

  log.clear();
  RoutineId id = h.StartCoroutine([](std::vector<std::string>* l) -> Routine {
    for (;;) {
      l->push_back("tick");
      co_await NextFrame();
    }
  }(&log));
  w.step();
  w.step();
  h.StopCoroutine(id);
  EXPECT_FALSE(h.IsRoutineRunning(id));
  w.step();
  // One tick comes from StartCoroutine itself and one from each of the two steps before the stop;
  // the last step adds none.
  EXPECT_EQ(std::count(log.begin(), log.end(), "tick"), 3);
}

TEST(Scheduler, RoutineCanDestroyItsOwnObject) {
  World w;
  GameObject& o = w.create("h");
  auto& h = o.AddComponent<Host>();
  ObjectId id = o.id();
  h.StartCoroutine([](World* world, ObjectId self) -> Routine {
    co_await NextFrame();
    world->destroy(self);
    // Suspends after the destroy, so the scheduler has to discard a routine whose owner is gone
    // rather than one that simply finished.
    co_await NextFrame();
  }(&w, id));
  w.step();
  w.step();
  EXPECT_FALSE(w.alive(id));
  EXPECT_EQ(w.scheduler().routineCount(), 0u);
}
