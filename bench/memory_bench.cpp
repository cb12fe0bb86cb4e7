// Peak resident memory of a whole play session, scene by scene: the game started as a player
// starts it (a window and the speakers, here SDL's dummy drivers so it runs anywhere), walked
// through the splash, the menus, the shop and the busiest fight, at 60 frames a second of real
// time so the music plays as it would. Each session runs in a child process of its own, so one
// session's freed memory never counts for the next: a first start (empty data folder), a later
// start (the same folder again) and a headless run. Printed as a table; run by hand with
//   inkblade_bench --benchmark_filter=SessionPeakMemory
// A scene not registered (yet) is listed as such and skipped.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Window.h"
#include "game/Game.h"
#include "game/stage/StageLaunch.h"

namespace ink {
namespace {

struct SceneVisit {
  const char* scene;
  double seconds;  // real time spent in the scene
};
// The busiest fight last: its peak is the one that matters.
constexpr SceneVisit kWalk[] = {
    {"LoadingSpash", 3.0}, {"Menu", 2.0}, {"SelectMap", 2.0}, {"shop", 2.0}, {"GamePlay", 20.0},
};
// The last stage: the longest waves and the last boss, fought by the autoplay bot so the
// waves come on and the fighter strikes, shoots and collects as a player would.
constexpr int kFightStage = 60;

long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  }
  return -1;
}
// Starts a new peak at the current resident size (Linux: "5" to clear_refs).
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

uintmax_t folderBytes(const std::filesystem::path& dir) {
  uintmax_t total = 0;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) total += it->file_size(ec);
  }
  return total;
}

// One session in this (child) process; writes "key value" lines to `out`.
void runSession(bool windowed, const std::string& dataDir, std::ostream& out) {
  const auto t0 = std::chrono::steady_clock::now();
  auto sinceStart = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  };
  resetPeak();
  EngineConfig config;
  config.headless = !windowed;
  config.dataDir = dataDir;
  config.seed = 7;
  auto engine = std::make_unique<Engine>(config);
  engine->loadAudio();
  const GameHooks hooks = ::game::hooks();
  hooks.install(*engine);
  std::unique_ptr<Window> window;
  if (windowed) {
    window = std::make_unique<Window>();
    if (!window->valid()) {
      out << "error " << window->error() << "\n";
      return;
    }
  }
  out << "startup_kb " << statusKb("VmHWM") << "\n";
  bool firstFrame = false, titleHeard = false;
  for (const SceneVisit& visit : kWalk) {
    if (!engine->world.hasScene(visit.scene)) {
      out << "scene " << visit.scene << " -1\n";
      continue;
    }
    if (std::string(visit.scene) == "GamePlay") {
      ::game::StageLaunch(kFightStage, false, -1).apply();
      std::string error;
      if (!engine->registry.set(engine->world, "Autoplay.enabled", "1", error)) out << "error " << error << "\n";
    }
    resetPeak();
    engine->world.loadSceneNow(visit.scene);
    const auto begin = std::chrono::steady_clock::now();
    auto next = begin;
    const auto frame = std::chrono::microseconds(16667);
    while (std::chrono::steady_clock::now() - begin < std::chrono::duration<double>(visit.seconds)) {
      engine->step();
      if (window) {
        engine->renderSystem.render(window->canvas());
        window->present();
      }
      if (!firstFrame) {
        firstFrame = true;
        out << "first_frame_ms " << sinceStart() << "\n";
      }
      if (!titleHeard && engine->audio->device().music().isPlaying()) {
        titleHeard = true;
        out << "music_ms " << sinceStart() << "\n";
        out << "music_cpu_ms " << 1000.0 * cpuSeconds() << "\n";
      }
      next += frame;
      std::this_thread::sleep_until(next);
    }
    out << "scene " << visit.scene << " " << statusKb("VmHWM") << "\n";
    const struct mallinfo2 heap = mallinfo2();
    out << "heap " << statusKb("VmRSS") << " " << (heap.uordblks + heap.hblkhd) / 1024 << " "
        << (heap.arena + heap.hblkhd) / 1024 << "\n";
    if (window) {
      out << "pages " << window->canvas().spriteAtlasPageCount() << " " << window->canvas().textAtlasPageCount() << " "
          << window->canvas().spriteRasterCount() << "\n";
    }
  }
  engine->world.broadcastApplicationQuit();
  window.reset();
  engine.reset();
  out << "data_bytes " << folderBytes(dataDir) << " " << folderBytes(AudioSystem::musicCacheDir(dataDir)) << "\n";
}

// Runs a session in a child process and returns its lines.
std::string sessionInChild(bool windowed, const std::string& dataDir) {
  int fds[2];
  if (pipe(fds) != 0) return "error pipe\n";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::ostringstream lines;
    runSession(windowed, dataDir, lines);
    const std::string text = lines.str();
    (void)!write(fds[1], text.data(), text.size());
    close(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "error child ended abnormally\n";
  return text;
}

double printSession(const char* title, const std::string& lines) {
  std::printf("%s\n", title);
  std::istringstream in(lines);
  std::string key;
  double overall = 0.0;
  while (in >> key) {
    if (key == "scene") {
      std::string name;
      long kb = 0;
      in >> name >> kb;
      if (kb < 0) {
        std::printf("  %-14s (not registered)\n", name.c_str());
      } else {
        std::printf("  %-14s peak %7.1f MB\n", name.c_str(), kb / 1024.0);
        overall = std::max(overall, kb / 1024.0);
      }
    } else if (key == "heap") {
      long rss = 0, used = 0, held = 0;
      in >> rss >> used >> held;
      std::printf("  %-14s now %.1f MB resident; heap %.1f MB in use of %.1f MB taken\n", "", rss / 1024.0,
                  used / 1024.0, held / 1024.0);
    } else if (key == "pages") {
      int sprite = 0, text = 0, rasters = 0;
      in >> sprite >> text >> rasters;
      std::printf("  %-14s %d sprite atlas pages, %d text pages, %d sprite images made so far\n", "", sprite, text,
                  rasters);
    } else if (key == "startup_kb") {
      long kb = 0;
      in >> kb;
      std::printf("  %-14s peak %7.1f MB\n", "start-up", kb / 1024.0);
      overall = std::max(overall, kb / 1024.0);
    } else if (key == "data_bytes") {
      double bytes = 0, cache = 0;
      in >> bytes >> cache;
      std::printf("  data folder    %7.1f kB, of which the music cache %.1f kB\n", bytes / 1024.0, cache / 1024.0);
    } else if (key == "error") {
      std::string rest;
      std::getline(in, rest);
      std::printf("  error:%s\n", rest.c_str());
    } else {
      double v = 0;
      in >> v;
      std::printf("  %-14s %7.1f\n", key.c_str(), v);
    }
  }
  std::printf("  overall        peak %7.1f MB\n", overall);
  return overall;
}

void BM_SessionPeakMemory(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "inkblade_memory_bench_data";
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    const std::string first = sessionInChild(true, data.string());
    const std::string later = sessionInChild(true, data.string());
    std::filesystem::remove_all(data);
    const std::string headless = sessionInChild(false, data.string());
    std::filesystem::remove_all(data);
    state.counters["first_MB"] = printSession("first start, window (dummy drivers), empty data folder:", first);
    state.counters["later_MB"] = printSession("later start, window (dummy drivers), same data folder:", later);
    state.counters["headless_MB"] = printSession("headless:", headless);
  }
}
BENCHMARK(BM_SessionPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace ink
