/*
 * Starts the program from its command line and picks one way to run it: print help or version, run
 * a tool, or play, record or simply run the game, headless or in a window. runApp settles the
 * options, builds the engine, lets the hooks install the game and hands over to runHeadless or
 * runWindowed. Quit signals set one flag, which the headless run checks before each step. Exit
 * status 2 stands for a run that could not be set up or lost an asset it needs, 1 for a replay
 * that ended with an error; tools and scripts supply their own.
 */
#include "engine/app/App.h"

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/replay/ReplaySession.h"
#include "engine/replay/ReplayWatch.h"
#include "engine/script/ScriptRunner.h"

namespace ink {
namespace {
// Atomic because the signal handler writes it while normal code reads it. The handler does nothing
// else, as little more is allowed there.
std::atomic<bool> gQuit{false};
void onSignal(int) { gQuit = true; }

// A fresh folder under the temporary directory, removed with the object.
struct TemporaryFolder {
  std::string path;
  std::string make() {
    // mkdtemp replaces the six X in the string itself, so it needs a writable copy. If it fails,
    // path stays empty and the destructor removes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "inkblade-replay-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
    return path;
  }
  ~TemporaryFolder() {
    // With an error_code, remove_all reports file errors through it instead of throwing, which
    // matters in a destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// Reads --replay's file and applies its seed and recorded game options over `options`.
bool readReplayOptions(const OptionTable& table, AppOptions& options, ReplayRecord& replay, std::string& error) {
  if (!options.record.empty() || !options.script.empty()) {
    error = "--replay plays a recording on its own: not with --record or --script";
    return false;
  }
  std::ifstream in(options.replay, std::ios::binary);
  if (!in) {
    error = "cannot read the replay " + options.replay;
    return false;
  }
  if (!ReadReplay(in, INKBLADE_VERSION, replay, error)) {
    error = "replay " + options.replay + ": " + error;
    return false;
  }
  // The first word takes the place of the program name in argv[0], ahead of the recorded words.
  std::vector<std::string> words = {"inkblade"};
  words.insert(words.end(), replay.args.begin(), replay.args.end());
  std::vector<char*> argv;
  // The pointers refer to the strings in words, which must not grow or change until the parse is
  // done.
  for (std::string& w : words) argv.push_back(w.data());
  if (!table.parse(static_cast<int>(argv.size()), argv.data(), error)) {
    error = "replay " + options.replay + ": line 1: the recorded options: " + error;
    return false;
  }
  // Set after the parse, so the record's seed wins over one from the command line or among the
  // recorded words.
  options.seed = replay.seed;
  options.seedGiven = true;
  return true;
}
}  // namespace

bool quitSignalled() { return gQuit.load(); }

const char* gameVersion() { return INKBLADE_VERSION; }

void installQuitSignals() {
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
}

int runApp(int argc, char** argv, const GameHooks& hooks) {
  AppOptions options;
  OptionTable table;
  addEngineOptions(table, options);
  if (hooks.options) hooks.options(table);
  std::string error;
  if (!table.parse(argc, argv, error)) {
    std::fprintf(stderr, "inkblade: %s\n%s", error.c_str(), table.usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(table.usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    // The asset folder too: an installed game must read its own, not a source tree's.
    std::printf("inkblade %s\n", INKBLADE_VERSION);
    try {
      std::printf("assets: %s\n", findAssetFolder(options.assetDir).c_str());
    } catch (const AssetFolderError& e) {
      std::printf("assets: %s\n", e.what());
      return 2;
    }
    return 0;
  }
  // A replay takes the recorded seed and game options, and a data folder of its own.
  ReplayRecord replay;
  if (!options.replay.empty()) {
    std::string error;
    if (!readReplayOptions(table, options, replay, error)) {
      std::fprintf(stderr, "inkblade: %s\n", error.c_str());
      return 2;
    }
  }
  // The window runs in real time on the player's input; these need the fixed-step run.
  if (!options.headless && (!options.script.empty() || options.frames >= 0 || !options.screenshot.empty())) {
    std::fputs("inkblade: --script, --frames and --screenshot run only with --headless\n", stderr);
    return 2;
  }
  bool tool = !options.gallery.empty() || !options.animSheet.empty();
  EngineConfig cfg;
  // Without a given seed the clock supplies one, so such runs differ from each other.
  cfg.seed = options.seedGiven ? options.seed
                               : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  cfg.dataDir = options.dataDir;
  // Declared before the engine so that it is destroyed after it: the folder must still be there
  // while the engine shuts down.
  TemporaryFolder replayFolder;
  if (!options.replay.empty() && cfg.dataDir.empty()) cfg.dataDir = replayFolder.make();
  cfg.assetDir = options.assetDir;
  cfg.language = options.language;
  cfg.settingsPath = options.settings;
  cfg.headless = options.headless || tool;
  std::unique_ptr<Engine> made;
  try {
    made = std::make_unique<Engine>(cfg);
  } catch (const AssetFolderError& e) {
    std::fprintf(stderr, "inkblade: %s\n", e.what());
    return 2;
  }
  Engine& engine = *made;
  if (!tool) engine.loadAudio();
  if (hooks.install) hooks.install(engine);
  installQuitSignals();
  if (hooks.runTool) {
    // A negative status means that the hook did not take over the run, and the normal start goes
    // on.
    int status = hooks.runTool(engine, options);
    if (status >= 0) return status;
  }
  if (!options.replay.empty()) {
    engine.own(ReplaySession::play(engine, std::move(replay)));
  } else if (!options.record.empty()) {
    std::string error;
    auto session =
        ReplaySession::record(engine, options.record, INKBLADE_VERSION, gameShapingWords(table, argc, argv), error);
    if (!session) {
      std::fprintf(stderr, "inkblade: %s\n", error.c_str());
      return 2;
    }
    engine.own(std::move(session));
  }
  if (cfg.headless) return runHeadless(engine, options, hooks);
  return runWindowed(engine, options, hooks);
}

int runHeadless(Engine& engine, const AppOptions& options, const GameHooks& hooks) {
  std::string scene = options.scene.empty() ? hooks.firstScene : options.scene;
  if (!engine.world.hasScene(scene)) {
    std::fprintf(stderr, "inkblade: unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  engine.camera.setViewport({static_cast<float>(options.width), static_cast<float>(options.height)});
  engine.world.loadSceneNow(scene);

  // Made on the first screenshot, so a run without one needs no render target.
  std::unique_ptr<OffscreenTarget> offscreen;
  auto screenshot = [&](const std::string& path) {
    if (!offscreen)
      offscreen = std::make_unique<OffscreenTarget>(options.width, options.height,
                                                    SdlCanvasConfig::forAssets(engine.config().assetDir));
    if (!offscreen->valid()) return false;
    if (ReplayWatch* watch = engine.watch())
      watch->draw(offscreen->canvas());
    else
      engine.renderSystem.render(offscreen->canvas());
    return offscreen->savePng(path);
  };
  bool quit = false;
  // An asset the game cannot run without failed: the run ends here with status 2.
  auto fatal = [&] { return engine.skeletons.fatalError(); };
  // The one way this function moves the game on. The script runner gets it too, so quit signals
  // and fatal asset errors are also noticed during a script's steps.
  auto step = [&] {
    if (gQuit) {
      quit = true;
      // A script in the middle of a wait stops here; the quit call below still saves.
      if (!options.script.empty()) throw std::runtime_error("stopped by a quit signal");
      return;
    }
    if (!fatal().empty()) {
      quit = true;
      // The exception breaks off whatever is stepping the game; the frame loop below catches it
      // and the run ends through endFatally.
      throw std::runtime_error(fatal());
    }
    engine.step();
  };
  // Settles the watch and broadcasts the quit as a normal end does, but skips the screenshot and
  // gives status 2.
  auto endFatally = [&] {
    std::fprintf(stderr, "inkblade: %s\n", fatal().c_str());
    engine.settleWatch(true);
    engine.world.broadcastApplicationQuit();
    std::cout.flush();
    return 2;
  };

  int status = 0;
  if (!options.script.empty()) {
    ScriptRunner::Context ctx{engine.world, engine.registry, &engine.touch, step, screenshot};
    ScriptRunner runner(ctx, std::cout);
    if (hooks.scriptCommands) hooks.scriptCommands(engine, runner);
    if (options.script == "-") {
      status = runner.run(std::cin);
    } else {
      std::ifstream in(options.script);
      if (!in) {
        std::fprintf(stderr, "inkblade: cannot read script %s\n", options.script.c_str());
        return 2;
      }
      status = runner.run(in);
    }
  }
  // Checked here because a script may have ended with the fatal error set, and then no more frames
  // should run.
  if (!fatal().empty()) return endFatally();
  ReplaySession* session = engine.world.service<ReplaySession>();
  const bool replaying = session && session->mode() == ReplaySession::Mode::Playing;
  // With --frames 10 this is 10. Without it, a plain run takes 1 step, and a script or replay adds
  // 0 to those it makes itself.
  long frames = options.frames >= 0 ? options.frames : (options.script.empty() && !replaying ? 1 : 0);
  try {
    if (replaying) {
      while (!session->done() && !quit) step();
      if (session->status() != 0) {
        std::fprintf(stderr, "inkblade: %s\n", session->message().c_str());
        status = 1;
      } else {
        std::printf("replay: %llu steps, %zu state checks equal\n",
                    static_cast<unsigned long long>(engine.world.time().frameCount), session->checked());
      }
    }
    for (long i = 0; i < frames && !quit; ++i) step();
  } catch (const std::runtime_error&) {
    // A runtime_error with no fatal asset error behind it is not handled here and goes on to the
    // caller.
    if (fatal().empty()) throw;
  }
  if (!fatal().empty()) return endFatally();
  if (session) session->finish();
  if (!options.screenshot.empty() && !screenshot(options.screenshot)) {
    std::fprintf(stderr, "inkblade: could not write %s\n", options.screenshot.c_str());
    // Keeps a failure that the script or replay has already reported.
    if (status == 0) status = 2;
  }
  engine.settleWatch(true);  // the player's own record is back before it is saved
  engine.world.broadcastApplicationQuit();
  std::cout.flush();
  return status;
}

}  // namespace ink
