// Peak resident memory of a whole play session, scene by scene: the game started as a player
// starts it (a window and the speakers, here SDL's dummy drivers so it runs anywhere), walked
// through the splash, the menus and the shop in real time, then the last stage fought to its
// last wave and its boss. Each session runs in a child process of its own, so one session's
// freed memory never counts for the next: a first start (empty data folder), a later start (the
// same folder again) and a headless run. Printed as a table; run by hand with
//   inkblade_bench --benchmark_filter=SessionPeakMemory
//
// The fight is played in fixed steps, as fast as they run, so every run sees the same fight:
// the autoplay bot fights, the fighter is kept alive, and each wave but the last is struck down
// once it has all come on and been on screen a moment, so the next one follows at the stage's
// own pace. The last wave (with its boss) and the reinforcements after it are fought for
// kLastWaveSeconds. At each scene's peak the report shows what the caches held at that frame.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/stage/StageLaunch.h"
#include "game/state/GameManager.h"

namespace ink {
namespace {

struct SceneVisit {
  const char* scene;
  double seconds;  // real time spent in the scene
};
constexpr SceneVisit kWalk[] = {{"LoadingSpash", 3.0}, {"Menu", 2.0}, {"SelectMap", 2.0}, {"shop", 2.0}};
// The last stage: the longest waves and the last boss.
constexpr int kFightStage = 60;
constexpr double kWaveOnScreen = 0.8;      // game s a fully released wave is fought before it is struck down
constexpr double kLastWaveSeconds = 20.0;  // game s of the last wave, its boss and reinforcements
// Software drawing of a full fight takes tens of ms a frame: the waves before the last are drawn
// every few frames (each image they show is still made), the last wave every other frame.
constexpr int kRenderEveryInWaves = 8;
constexpr int kRenderEveryInLastWave = 2;
constexpr double kWavesLimit = 600.0;  // game s: the waves must have come by then
constexpr double kMB = 1024.0 * 1024.0;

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

// malloc arenas (the main one and one per thread that allocated on its own).
int arenaCount() {
  char* text = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&text, &size);
  if (!f) return -1;
  malloc_info(0, f);
  std::fclose(f);
  int n = 0;
  for (const char* p = text; (p = std::strstr(p, "<heap nr=")) != nullptr; ++p) ++n;
  std::free(text);
  return n;
}

// What the process and its caches held at one frame.
struct Snapshot {
  long peakKb = 0;
  long frame = 0;
  double gameSeconds = 0;
  size_t heapUsed = 0, heapHeld = 0;
  int images = 0, pages = 0, largeImages = 0;
  size_t atlasBytes = 0, largeBytes = 0;
  int texts = 0, textPages = 0, ownTexts = 0;
  size_t textPageBytes = 0, ownTextBytes = 0;
  size_t clipBytes = 0, musicBytes = 0;
  int enemies = 0;

  void take(Engine& engine, Window* window) {
    const struct mallinfo2 heap = mallinfo2();
    heapUsed = heap.uordblks + heap.hblkhd;
    heapHeld = heap.arena + heap.hblkhd;
    if (window) {
      const SpriteLibrary& s = window->canvas().spriteLibrary();
      images = s.imageCount();
      pages = s.atlasPageCount();
      atlasBytes = s.atlasBytes();
      largeImages = s.largeImageCount();
      largeBytes = s.largeImageBytes();
      const TextRenderer& t = window->canvas().textRenderer();
      texts = t.cachedCount();
      textPages = t.atlasPageCount();
      textPageBytes = t.atlasBytes();
      ownTexts = t.ownImageCount();
      ownTextBytes = t.cachedBytes();
    }
    clipBytes = engine.audio->assets().clipBytes();
    musicBytes = engine.audio->device().music().bytes();
    enemies = static_cast<int>(std::count_if(::game::GameManager::AllEnemy.begin(), ::game::GameManager::AllEnemy.end(),
                                             [](const ObjectRef& r) { return r.alive(); }));
  }

  void print(std::ostream& out, const std::string& scene, bool window, int arenas) const {
    char line[512];
    std::snprintf(line, sizeof line, "  %-22s peak %6.1f MB at frame %ld (%.1f s of game)\n", scene.c_str(),
                  peakKb / 1024.0, frame, gameSeconds);
    out << line;
    std::snprintf(line, sizeof line, "  %-22s heap %.1f MB in use of %.1f MB taken, %d malloc arenas\n", "",
                  heapUsed / kMB, heapHeld / kMB, arenas);
    out << line;
    if (window) {
      std::snprintf(line, sizeof line,
                    "  %-22s sprites %d images on %d pages %.1f MB (%d large "
                    "on own pages %.1f MB)\n",
                    "", images, pages, atlasBytes / kMB, largeImages, largeBytes / kMB);
      out << line;
      std::snprintf(line, sizeof line, "  %-22s texts %d images, %d pages %.1f MB, %d own images %.1f MB\n", "", texts,
                    textPages, textPageBytes / kMB, ownTexts, ownTextBytes / kMB);
      out << line;
    }
    std::snprintf(line, sizeof line,
                  "  %-22s audio clips %.1f MB, music buffers %.1f MB; %d "
                  "enemies alive\n",
                  "", clipBytes / kMB, musicBytes / kMB, enemies);
    out << line;
  }
};

// Frames one measured part of the session and remembers the caches at its highest mark.
class PeakProbe {
 public:
  PeakProbe(Engine& engine, Window* window) : engine_(engine), window_(window) {}
  void begin() {
    resetPeak();
    at_ = {};
    frame_ = 0;
    start_ = engine_.world.time().time;
  }
  void frame() {
    ++frame_;
    const long kb = statusKb("VmHWM");
    if (kb <= at_.peakKb) return;
    at_.take(engine_, window_);
    at_.peakKb = kb;
    at_.frame = frame_;
    at_.gameSeconds = engine_.world.time().time - start_;
  }
  // "=peak KB" for the totals, then the readable lines.
  void report(std::ostream& out, const std::string& scene) {
    frame();
    out << "=peak " << at_.peakKb << "\n";
    at_.print(out, scene, window_ != nullptr, arenaCount());
  }

 private:
  Engine& engine_;
  Window* window_;
  Snapshot at_;
  long frame_ = 0;
  double start_ = 0;
};

// The fight's hand on the stage: the fighter kept alive, each wave but the last struck down once
// it has all come on (a real death each, coins and all), so the next one comes.
class FightDriver {
 public:
  explicit FightDriver(World& world) : world_(world) {
    waves_ = static_cast<int>(::game::GameManager::Sinh[kFightStage - 1].size());
  }
  // Before each step.
  void step() {
    if (!spawn_) spawn_ = ink::CompRef<::game::SpawnEnemy>(world_.findObjectOfType<::game::SpawnEnemy>());
    if (!player_) player_ = ink::CompRef<::game::PlayerController>(world_.findObjectOfType<::game::PlayerController>());
    if (auto* p = player_.get(); p && p->healthLocal > 0 && p->HealthMaxPlayer < 0.5f * p->healthLocal) {
      p->HealthMaxPlayer = p->healthLocal;
      if (p->bloodPlayer) p->bloodPlayer->setX(0);
    }
    auto* s = spawn_.get();
    if (!s) return;
    const double now = world_.time().time;
    if (s->countWave != seenWave_) {
      seenWave_ = s->countWave;
      releasedAt_ = now;
      if (std::getenv("INKBLADE_MEMORY_TRACE"))
        std::fprintf(stderr, "wave %d of %d complete at %.1f s of game, %ld kB resident\n", seenWave_, waves_, now,
                     statusKb("VmRSS"));
    }
    const bool waveComplete = s->countEnemyofTurn == 0 && s->countWave > 0;
    if (waveComplete && s->countWave < waves_ && now - releasedAt_ >= kWaveOnScreen && struck_ != s->countWave) {
      struck_ = s->countWave;
      for (const ObjectRef& r : ::game::GameManager::AllEnemy) {
        GameObject* o = r.get();
        auto* e = o ? o->GetComponent<::game::EnemyController>() : nullptr;
        if (e && !e->isdeath && !e->isBoss()) e->Hit_Player(static_cast<int>(e->HealthMaxEnemy) + 1, true, 0);
      }
    }
  }
  // The last wave has begun to come on.
  bool lastWave() const {
    const auto* s = spawn_.get();
    return s && (s->countWave == waves_ || (s->countWave == waves_ - 1 && s->countEnemyofTurn > 0));
  }
  bool fighterDead() const { return player_ && player_->PlayerisDeath; }
  bool bossAlive() const {
    for (const ObjectRef& r : ::game::GameManager::AllEnemy) {
      GameObject* o = r.get();
      auto* e = o ? o->GetComponent<::game::EnemyController>() : nullptr;
      if (e && e->isBoss() && !e->isdeath) return true;
    }
    return false;
  }
  int waves() const { return waves_; }

 private:
  World& world_;
  int waves_ = 0;
  ink::CompRef<::game::SpawnEnemy> spawn_;
  ink::CompRef<::game::PlayerController> player_;
  int seenWave_ = -1, struck_ = -1;
  double releasedAt_ = 0;
};

// One session in this (child) process; writes lines to `out` (see printSession).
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
      out << "!error " << window->error() << "\n";
      return;
    }
  }
  {
    const long kb = statusKb("VmHWM");
    char line[128];
    std::snprintf(line, sizeof line, "  %-22s peak %6.1f MB\n", "start-up", kb / 1024.0);
    out << "=peak " << kb << "\n" << line;
  }
  bool firstFrame = false, titleHeard = false;
  PeakProbe probe(*engine, window.get());
  double stepSeconds = 0, renderSeconds = 0;
  auto frame = [&](int renderEvery) {
    const auto a = std::chrono::steady_clock::now();
    engine->step();
    const auto b = std::chrono::steady_clock::now();
    if (window && engine->world.time().frameCount % static_cast<uint64_t>(renderEvery) == 0) {
      engine->renderSystem.render(window->canvas());
      window->present();
    }
    stepSeconds += std::chrono::duration<double>(b - a).count();
    renderSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - b).count();
    if (std::getenv("INKBLADE_MEMORY_TRACE") && engine->world.time().frameCount % 600 == 0)
      std::fprintf(stderr, "step %.1f s, render %.1f s\n", stepSeconds, renderSeconds);
    if (!firstFrame) {
      firstFrame = true;
      out << "=first_frame_ms " << sinceStart() << "\n";
    }
    if (!titleHeard && engine->audio->device().music().isPlaying()) {
      titleHeard = true;
      out << "=music_ms " << sinceStart() << "\n=music_cpu_ms " << 1000.0 * cpuSeconds() << "\n";
    }
    probe.frame();
  };
  for (const SceneVisit& visit : kWalk) {
    if (!engine->world.hasScene(visit.scene)) {
      out << "  " << visit.scene << " (not registered)\n";
      continue;
    }
    probe.begin();
    engine->world.loadSceneNow(visit.scene);
    const auto begin = std::chrono::steady_clock::now();
    auto next = begin;
    while (std::chrono::steady_clock::now() - begin < std::chrono::duration<double>(visit.seconds)) {
      frame(1);
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    probe.report(out, visit.scene);
  }

  ::game::StageLaunch(kFightStage, false, -1).apply();
  std::string error;
  if (!engine->registry.set(engine->world, "Autoplay.enabled", "1", error)) out << "!error " << error << "\n";
  FightDriver fight(engine->world);
  // The menus ran in real time, so a number of random draws of their own: the fight starts
  // from the same seed every run.
  engine->world.random().reseed(config.seed);
  probe.begin();
  engine->world.loadSceneNow("GamePlay");
  const auto fightBegin = std::chrono::steady_clock::now();
  const double start = engine->world.time().time;
  while (!fight.lastWave() && engine->world.time().time - start < kWavesLimit && !fight.fighterDead()) {
    fight.step();
    frame(kRenderEveryInWaves);
  }
  probe.report(out, "GamePlay waves 1-" + std::to_string(fight.waves() - 1));
  if (window && std::getenv("INKBLADE_MEMORY_TRACE")) {
    auto held = window->canvas().spriteLibrary().heldImages();
    std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.page < b.page; });
    for (const auto& h : held)
      std::fprintf(stderr, "page %d %s %dx%d idle %llu %s\n", h.page, std::string(h.name).c_str(), h.width, h.height,
                   static_cast<unsigned long long>(h.framesIdle), h.large ? "large" : "");
  }
  if (!fight.lastWave()) out << "!error the last wave did not come\n";
  probe.begin();
  const double last = engine->world.time().time;
  bool bossSeen = false;
  while (engine->world.time().time - last < kLastWaveSeconds && !fight.fighterDead()) {
    fight.step();
    frame(kRenderEveryInLastWave);
    bossSeen = bossSeen || fight.bossAlive();
  }
  probe.report(out, "GamePlay last wave+boss");
  if (!bossSeen) out << "!error the boss did not come\n";
  if (fight.fighterDead()) out << "!error the fighter died\n";
  char line[160];
  std::snprintf(line, sizeof line, "  %-22s %.0f s of game in %.0f s\n", "fight", engine->world.time().time - start,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - fightBegin).count());
  out << line;

  engine->world.broadcastApplicationQuit();
  window.reset();
  engine.reset();
  out << "=data_bytes " << folderBytes(dataDir) << " " << folderBytes(AudioSystem::musicCacheDir(dataDir)) << "\n";
}

// Runs a session in a child process and returns its lines.
std::string sessionInChild(bool windowed, const std::string& dataDir) {
  int fds[2];
  if (pipe(fds) != 0) return "!error pipe\n";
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
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "!error child ended abnormally\n";
  return text;
}

// Lines starting with '=' are figures ("=peak KB", "=first_frame_ms MS", ...), '!' errors; the
// rest is printed as it is. Returns the overall peak, MB.
double printSession(const char* title, const std::string& lines) {
  std::printf("%s\n", title);
  std::istringstream in(lines);
  std::string line;
  double overall = 0.0;
  while (std::getline(in, line)) {
    if (line.rfind("=peak ", 0) == 0) {
      overall = std::max(overall, std::strtol(line.c_str() + 6, nullptr, 10) / 1024.0);
    } else if (line.rfind("=data_bytes ", 0) == 0) {
      double bytes = 0, cache = 0;
      std::istringstream(line.substr(12)) >> bytes >> cache;
      std::printf("  %-22s %.1f kB, of which the music cache %.1f kB\n", "data folder", bytes / 1024.0, cache / 1024.0);
    } else if (line[0] == '=') {
      std::istringstream f(line.substr(1));
      std::string key;
      double v = 0;
      f >> key >> v;
      std::printf("  %-22s %.1f\n", key.c_str(), v);
    } else if (line[0] == '!') {
      std::printf("  ERROR: %s\n", line.c_str() + 1);
    } else {
      std::printf("%s\n", line.c_str());
    }
  }
  std::printf("  %-22s peak %6.1f MB\n", "overall", overall);
  return overall;
}

void BM_SessionPeakMemory(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("inkblade_memory_bench_" + std::to_string(getpid()));
  // INKBLADE_MEMORY_ONLY=later (or first, headless) runs that session alone; with
  // INKBLADE_MEMORY_TRACE=1 the waves, frame times and the images held are listed on stderr.
  const char* only = std::getenv("INKBLADE_MEMORY_ONLY");
  auto wanted = [only](const char* name) { return !only || std::string(only) == name; };
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    // The later start needs the folder the first one left.
    const std::string first = wanted("first") || wanted("later") ? sessionInChild(true, data.string()) : "";
    const std::string later = wanted("later") ? sessionInChild(true, data.string()) : "";
    std::filesystem::remove_all(data);
    const std::string headless = wanted("headless") ? sessionInChild(false, data.string()) : "";
    std::filesystem::remove_all(data);
    if (wanted("first"))
      state.counters["first_MB"] = printSession("first start, window (dummy drivers), empty data folder:", first);
    if (wanted("later"))
      state.counters["later_MB"] = printSession("later start, window (dummy drivers), same data folder:", later);
    if (wanted("headless")) state.counters["headless_MB"] = printSession("headless:", headless);
  }
}
BENCHMARK(BM_SessionPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace ink
