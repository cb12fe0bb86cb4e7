/*
 * Asks the X server for the window's actual width and height through the native handles SDL
 * exposes, and gives nullopt in builds without X11, for a null window, or when a query fails.
 */
#include "engine/platform/RealWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(INKBLADE_X11)
#include <X11/Xlib.h>
#endif

namespace ink {

std::optional<Vec2> realWindowSize(SDL_Window* window) {
#if defined(INKBLADE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  // SDL reads this version to learn the struct's layout, so it must be filled in before the call
  // below.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
  return Vec2{static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
#else
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace ink
