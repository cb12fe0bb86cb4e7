// The desktop window run: SDL window and renderer, devices, fixed logic steps, drawing.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Engine.h"
#include "engine/app/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/input/DeviceMapping.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlCanvas.h"
#include "engine/replay/ReplaySession.h"
#include "engine/replay/ReplayViewer.h"
#include "engine/replay/ReplayWatch.h"

namespace ink {
namespace {

struct SdlControllerDeleter {
  void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

// Devices and events; the window brings up video and the audio device its own subsystem.
struct SdlSystem {
  // The same flags start and stop the subsystems because SDL counts references per subsystem; a
  // mismatch would leave one running or stop one that another part still holds.
  static constexpr Uint32 kFlags = SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
  bool ok = SDL_InitSubSystem(kFlags) == 0;
  ~SdlSystem() { SDL_QuitSubSystem(kFlags); }
};

bool isPlayerInput(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The window's own keys (full screen, overlays) still work.
      const SDL_Keycode k = e.key.keysym.sym;
      return k != SDLK_F11 && k != SDLK_F3 && k != SDLK_F1 && k != SDLK_RETURN;
    }
    default:
      return false;
  }
}

}  // namespace

int runWindowed(Engine& engine, const AppOptions& options, const GameHooks& hooks) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SdlSystem sdl;
  if (!sdl.ok) {
    std::fprintf(stderr, "inkblade: cannot start the display (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  WindowConfig wc;
  wc.width = options.width;
  wc.height = options.height;
  wc.fullscreen = options.fullscreen;
  Window window(wc, SdlCanvasConfig::forAssets(engine.config().assetDir));
  if (!window.valid()) {
    std::fprintf(stderr, "inkblade: cannot open a window (%s); try --headless\n", window.error().c_str());
    return 1;
  }
  SdlCanvas& canvas = window.canvas();
  engine.platform.keepScreenAwake(true);

  std::string scene = options.scene.empty() ? hooks.firstScene : options.scene;
  if (!engine.world.loadSceneNow(scene)) return 2;

  DeviceMapping& devices = engine.devices;
  std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, SdlControllerDeleter>> pads;
  FrameStats stats;
  bool showStats = false, showHelp = false, running = true;

  auto pixelScale = [&] {
    Vec2 w = window.windowSize(), d = window.drawableSize();
    return Vec2{w.x > 0 ? d.x / w.x : 1.0f, w.y > 0 ? d.y / w.y : 1.0f};
  };
  auto drawable = [&] { return window.drawableSize(); };
  AppLifecycle& lifecycle = engine.lifecycle;

  // A replay plays without the player: the window's fingers, keys and pads do not reach it.
  ReplaySession* session = engine.world.service<ReplaySession>();
  const bool replaying = session && session->mode() == ReplaySession::Mode::Playing;
  ReplayViewer viewer;
  viewer.labels = engine.replayLabels;
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  double accumulator = 0.0;
  while (running) {
    SDL_Event e;
    bool handledInput = false;
    while (SDL_PollEvent(&e)) {
      // A recording watched from the game takes the input the same way.
      ReplayViewer* controls = replaying ? &viewer : engine.watch() ? &engine.watch()->viewer() : nullptr;
      if (controls && isPlayerInput(e)) {
        // The viewer's controls take the clicks and keys instead.
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
            e.button.which != SDL_TOUCH_MOUSEID) {
          Vec2 s = pixelScale();
          controls->click(engine.camera.pixelsToScreen({e.button.x * s.x, e.button.y * s.y}),
                          engine.camera.screenSize());
        } else if (e.type == SDL_FINGERDOWN) {
          Vec2 d = drawable();
          controls->click(engine.camera.pixelsToScreen({e.tfinger.x * d.x, e.tfinger.y * d.y}),
                          engine.camera.screenSize());
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
          controls->key(SDL_GetKeyName(e.key.keysym.sym));
        }
        continue;
      }
      handledInput = handledInput || isPlayerInput(e);
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
        case SDL_APP_TERMINATING:
        case SDL_WINDOWEVENT:
          // While a recording is watched its own game hears of the pause, and the player's
          // record, lent to it, is not saved from under it.
          if ((engine.watch() ? engine.watch()->guest().lifecycle : lifecycle).handle(e) == AppLifecycle::Change::Quit)
            running = false;
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          bool down = e.type == SDL_KEYDOWN;
          SDL_Keycode k = e.key.keysym.sym;
          if (down && (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            window.toggleFullscreen();
            break;
          }
          if (down && k == SDLK_F3) {
            showStats = !showStats;
            break;
          }
          if (down && k == SDLK_F1) {
            showHelp = !showHelp;
            break;
          }
          if (e.key.repeat) break;
          devices.key(SDL_GetKeyName(k), down);
          break;
        }
        case SDL_CONTROLLERDEVICEADDED:
          if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            pads[id].reset(c);
            devices.padAdded(id);
          }
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          devices.padRemoved(e.cdevice.which);
          pads.erase(e.cdevice.which);
          break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
          const char* name =
              SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
          if (name) devices.padButton(e.cbutton.which, name, e.type == SDL_CONTROLLERBUTTONDOWN);
          break;
        }
        case SDL_CONTROLLERAXISMOTION:
          if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            devices.stickX(e.caxis.which, static_cast<float>(e.caxis.value) / 32767.0f);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // Touches arrive as finger events; mouse copies of them would press twice.
          if (e.button.which == SDL_TOUCH_MOUSEID) break;
          if (e.button.button == SDL_BUTTON_LEFT) {
            Vec2 s = pixelScale();
            Vec2 px{e.button.x * s.x, e.button.y * s.y};
            if (e.type == SDL_MOUSEBUTTONDOWN)
              engine.touch.fingerDown(0, px);
            else
              engine.touch.fingerUp(0, px);
          }
          break;
        case SDL_MOUSEMOTION: {
          if (e.motion.which == SDL_TOUCH_MOUSEID) break;
          Vec2 s = pixelScale();
          engine.touch.fingerMove(0, {e.motion.x * s.x, e.motion.y * s.y});
          break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          Vec2 d = drawable();
          Vec2 px{e.tfinger.x * d.x, e.tfinger.y * d.y};
          int finger = 1 + static_cast<int>(static_cast<uint64_t>(e.tfinger.fingerId) % 400);
          if (e.type == SDL_FINGERDOWN)
            engine.touch.fingerDown(finger, px);
          else if (e.type == SDL_FINGERUP)
            engine.touch.fingerUp(finger, px);
          else
            engine.touch.fingerMove(finger, px);
          break;
        }
        default:
          break;
      }
    }
    // What the input queued (a tap's destroy or scene load) applies before the next step, as
    // after a script's tap or a replayed one; nothing else is flushed, so the first scene's
    // own queued load comes at the end of the first step as in a headless run.
    if (handledInput) engine.world.flushPending();
    // The layout follows the real drawable size: a refused full screen is undone, and the
    // steps below lay the screen out for the size this frame is drawn at.
    window.settleFullscreen();
    engine.camera.setViewport(drawable());
    engine.camera.displayDpi = window.displayDpi();
    if (ReplayWatch* watch = engine.watch()) watch->guest().camera.setViewport(drawable());
    if (quitSignalled()) running = false;
    if (!running) break;

    auto now = clock::now();
    double frame = std::chrono::duration<double>(now - last).count();
    last = now;
    // A long stall (debugger, dragging the window) never makes the game race to catch up.
    accumulator += std::min(frame, 0.1);
    auto logicStart = clock::now();
    int steps = 0;
    while (accumulator >= GameTime::kFixedStep && steps < 4) {
      accumulator -= GameTime::kFixedStep;
      ++steps;
    }
    if (steps == 4) accumulator = 0.0;
    // A replay runs at the viewer's pace: none while paused, two steps a tick at x2.
    engine.settleWatch();  // the viewer may have left while paused
    const bool watching = engine.watch() != nullptr;
    const int run = replaying ? viewer.stepsFor(steps) : watching ? engine.watch()->viewer().stepsFor(steps) : steps;
    for (int i = 0; i < run && !(replaying && session->done()) && watching == (engine.watch() != nullptr); ++i)
      engine.step();
    if (replaying && viewer.leaving()) running = false;
    if (const std::string& fatal = engine.skeletons.fatalError(); !fatal.empty()) {
      std::fprintf(stderr, "inkblade: %s\n", fatal.c_str());
      engine.settleWatch(true);
      engine.world.broadcastApplicationQuit();
      engine.platform.keepScreenAwake(false);
      return 2;
    }
    if (replaying && session->done()) running = false;
    double logicMs = std::chrono::duration<double, std::milli>(clock::now() - logicStart).count();

    auto renderStart = clock::now();
    if (ReplayWatch* watch = engine.watch())
      watch->draw(canvas);
    else
      engine.renderSystem.render(canvas);
    if (replaying) viewer.draw(canvas, engine.camera, session->progress());
    if (showStats || showHelp) {
      canvas.setView(engine.camera.screenToPixels());
      if (showStats) drawFrameStats(canvas, engine.camera, stats, static_cast<int>(engine.world.objectCount()));
      if (showHelp) drawHelpOverlay(canvas, engine.camera, engine.actions.table().rows());
      canvas.endFrame();
    }
    canvas.flush();
    double renderMs = std::chrono::duration<double, std::milli>(clock::now() - renderStart).count();
    window.present();  // waits for the display: not drawing time
    stats.add(frame, logicMs, renderMs, canvas.drawCalls());
  }
  int status = 0;
  if (replaying && session->status() != 0) {
    std::fprintf(stderr, "inkblade: %s\n", session->message().c_str());
    status = 1;
  }
  if (session) session->finish();
  engine.settleWatch(true);  // the player's own record is back before it is saved
  engine.world.broadcastApplicationQuit();
  engine.platform.keepScreenAwake(false);
  return status;
}

}  // namespace ink
