// The win sweep's worst tick: forty regular enemies of stage 60's real scene struck down in one
// frame, with a couple of hundred coins flying to the counter and arrows in the air, the bodies
// thrown as ragdolls. Each tick after the blow is timed beside the bare Box2D step of an exact
// copy of the same state (a forked child), so `ratio` tells what our side adds to Box2D's work.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FullWave.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/companions/GoldController.h"
#include "game/enemies/EnemyTemplates.h"

namespace {

using namespace ink;
using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 40;
constexpr int kCoins = 200;
constexpr int kArrows = 24;
constexpr int kTicksAfter = 60;  // ticks after the blow that are timed

// After a fork every page is shared copy-on-write: the first write to each would be a fault
// inside the timed step. Writing each writable page once (an atomic add of zero, so a running
// thread's data is left alone) makes it this process's own before timing.
void ownWritablePages() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  const long page = sysconf(_SC_PAGESIZE);
  while (std::getline(maps, line)) {
    std::istringstream in(line);
    std::string range, perms;
    in >> range >> perms;
    if (perms.size() < 4 || perms[0] != 'r' || perms[1] != 'w' || perms[3] != 'p') continue;
    const size_t dash = range.find('-');
    const uintptr_t begin = std::stoull(range.substr(0, dash), nullptr, 16);
    const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    for (uintptr_t p = begin; p < end; p += static_cast<uintptr_t>(page))
      __atomic_fetch_add(reinterpret_cast<char*>(p), 0, __ATOMIC_RELAXED);
  }
}

double secondsOf(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The bare Box2D step of a copy of this moment, in a child process; seconds, or -1. Both of
// Box2D's worlds: the fight's and the ragdolls' own.
double bareStepOfCopy(PhysicsWorld& physics) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    ownWritablePages();
    const auto a = Clock::now();
    physics.box2d().Step(1.0f / 60.0f, 8, 3);
    physics.ragdollWorld().Step(1.0f / 60.0f, 8, 3);
    const double s = secondsOf(a, Clock::now());
    (void)!write(fds[1], &s, sizeof s);
    _exit(0);
  }
  close(fds[1]);
  double s = -1;
  if (read(fds[0], &s, sizeof s) != sizeof s) s = -1;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return s;
}

struct Sweep {
  bench::FullWave wave;

  Sweep() {
    if (!wave.error().empty()) return;
    Engine& e = *wave.engine;
    auto* fighter = e.world.findObjectOfType<game::PlayerController>();
    const float x0 = fighter ? fighter->gameObject().position().x : 0.0f;
    const float floor = fighter ? fighter->gameObject().position().y : -3.2f;
    for (int i = wave.enemiesAlive(), k = 0; i < kEnemies; ++i, ++k) {
      const float x = x0 + (k % 2 ? 1.0f : -1.0f) * (1.0f + 0.3f * static_cast<float>(k));
      if (GameObject* o = e.templates.instantiate("Enemy/" + std::to_string(k % 25), {x, floor + 0.01f, 0}))
        game::GameManager::AllEnemy.emplace_back(o);
    }
    // A second of fighting; in its last half second the fighter collects a couple of hundred
    // coins, all still flying to the counter when the blow lands, and arrows fly in.
    for (int f = 0; f < 60; ++f) {
      for (int c = 0; f >= 30 && c < kCoins / 30; ++c) {
        GameObject* coin = e.templates.instantiate("Item/Coin", {x0 - 3.0f + 0.2f * c, floor + 0.5f, 0});
        if (auto* g = coin ? coin->GetComponent<game::GoldController>() : nullptr) {
          g->isMagnet = true;
          g->_value = 20;
        }
      }
      if (f % (60 / kArrows + 1) == 0)
        if (GameObject* a = e.templates.instantiate(game::kArrowTemplate, {x0 + 8.0f, floor + 1.2f, 0}))
          if (auto* rb = a->GetComponent<Rigidbody2D>()) rb->AddForce({-400, 0});
      wave.step();
    }
    wave.keepEnemiesAlive = false;
  }
  // The blow: every enemy dies in the same frame, thrown (a tick's work, as the fighter's
  // strike lands inside its Update).
  void strike() {
    for (const ObjectRef& r : game::GameManager::AllEnemy)
      if (GameObject* o = r.get())
        if (auto* en = o->GetComponent<game::EnemyController>(); en && !en->isdeath)
          en->Hit_Player(static_cast<int>(en->HealthMaxEnemy) + 1, true, 2);
  }
};

// On a shared machine one tick now and then waits for the core: each tick's figure is the
// least of the runs (ticks and bare steps alike), and the worst tick is taken over those.
void BM_WinSweepWorstTick(benchmark::State& state) {
  double bodies = 0, killed = 0;
  std::vector<double> tickLeast(kTicksAfter, 1e9), bareLeast(kTicksAfter, 1e9);
  for (auto _ : state) {
    state.PauseTiming();
    Sweep sweep;
    if (!sweep.wave.error().empty()) {
      state.SkipWithError(sweep.wave.error().c_str());
      return;
    }
    Engine& e = *sweep.wave.engine;
    double worst = 0;
    for (int t = 0; t < kTicksAfter; ++t) {
      double strikeSeconds = 0;
      if (t == 0) {
        ownWritablePages();
        const auto a = Clock::now();
        sweep.strike();
        strikeSeconds = secondsOf(a, Clock::now());
        killed = kEnemies - sweep.wave.enemiesAlive();
      }
      const double bare = bareStepOfCopy(e.physics);
      ownWritablePages();
      const auto a = Clock::now();
      sweep.wave.step();
      const double tick = strikeSeconds + secondsOf(a, Clock::now());
      if (std::getenv("INKBLADE_SWEEP_TRACE"))
        std::fprintf(stderr, "tick %d %.3f ms bare %.3f ms bodies %d objects %zu\n", t, tick * 1e3, bare * 1e3,
                     e.physics.box2d().GetBodyCount() + e.physics.ragdollWorld().GetBodyCount(), static_cast<size_t>(e.world.objectCount()));
      tickLeast[static_cast<size_t>(t)] = std::min(tickLeast[static_cast<size_t>(t)], tick);
      if (bare > 0) bareLeast[static_cast<size_t>(t)] = std::min(bareLeast[static_cast<size_t>(t)], bare);
      if (tick > worst) {
        worst = tick;
        bodies = e.physics.box2d().GetBodyCount() + e.physics.ragdollWorld().GetBodyCount();
      }
    }
    state.SetIterationTime(worst);
    state.ResumeTiming();
  }
  size_t worstTick = 0;
  for (size_t t = 0; t < tickLeast.size(); ++t)
    if (tickLeast[t] > tickLeast[worstTick]) worstTick = t;
  state.counters["worst_ms"] = 1e3 * tickLeast[worstTick];
  state.counters["bare_ms"] = 1e3 * bareLeast[worstTick];
  state.counters["ratio"] = tickLeast[worstTick] / bareLeast[worstTick];
  state.counters["bodies"] = bodies;
  state.counters["killed"] = killed;
}
BENCHMARK(BM_WinSweepWorstTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
