#include "engine/platform/AppLifecycle.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/input/TouchService.h"

namespace ink {

bool AppLifecycle::setPaused(bool paused) {
  if (paused == background_) return false;
  const bool was = this->paused();
  background_ = paused;
  apply(was);
  return true;
}

bool AppLifecycle::setCovered(bool covered) {
  if (covered == covered_) return false;
  const bool was = paused();
  covered_ = covered;
  world_.time().held = covered;
  apply(was);
  return true;
}

void AppLifecycle::apply(bool wasPaused) {
  const bool now = paused();
  if (now == wasPaused) return;
  if (now && touch_) touch_->cancelAll();
  world_.broadcastApplicationPause(now);
}

AppLifecycle::Change AppLifecycle::handle(const SDL_Event& e) {
  auto change = [this](bool paused) {
    return setPaused(paused) ? (paused ? Change::Pause : Change::Resume) : Change::None;
  };
  switch (e.type) {
    // Android and iOS: the system may end a background app without another word, so the
    // pause (and the save it brings) happens before the app leaves the screen.
    case SDL_APP_WILLENTERBACKGROUND:
      return change(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return change(false);
    case SDL_APP_TERMINATING:
      return Change::Quit;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          return change(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          return change(false);
        default:
          return Change::None;
      }
    default:
      return Change::None;
  }
}

}  // namespace ink
