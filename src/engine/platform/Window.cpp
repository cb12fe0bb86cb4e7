#include "engine/platform/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/RealWindowSize.h"
#include "engine/render/SdlHandles.h"

namespace ink {

namespace {

// The GL driver behind an accelerated SDL renderer, when it rasterises on the CPU itself
// (Mesa's llvmpipe, softpipe or swrast, SwiftShader): then our own rasteriser is faster and
// leaves out the driver's compiler (tens of MB resident). Read through the current context.
bool glRendersInSoftware() {
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

// On a Linux desktop, GL without a GPU device node (no DRM render node, no NVIDIA device) can
// only be a CPU rasteriser: known before any GL driver is loaded, which would then stay
// resident for the rest of the run even after its renderer is gone.
bool desktopWithoutGpu() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::string(driver) != "x11" && std::string(driver) != "wayland")) return false;
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
}

}  // namespace

struct Window::Impl {
  bool video = false;  // this window started the video subsystem (reference counted by SDL)
  sdl::Window window;
  sdl::Renderer renderer;
  std::unique_ptr<SdlCanvas> canvas;
  bool software = false;
  std::string error;
  uint32_t fullscreenAskedAt = 0;  // SDL ticks (ms) of a full screen still to be checked; 0 none
  bool refusalLogged = false;

  ~Impl() {
    canvas.reset();  // textures before their renderer, the renderer before its window
    renderer.reset();
    window.reset();
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(const WindowConfig& config, const SdlCanvasConfig& canvasConfig) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    m.error = std::string("video: ") + SDL_GetError();
    return;
  }
  m.video = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Phones: either landscape way up, never portrait.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Without a GPU our rasteriser draws, into a window surface of plain memory (not a GL texture).
  const bool noGpu = !config.software && desktopWithoutGpu();
  if (noGpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  auto makeWindow = [&] {
    m.window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                    config.height, flags));
    if (m.window) SDL_SetWindowMinimumSize(m.window.get(), 480, 270);
  };
  makeWindow();
  if (!m.window) {
    m.error = std::string("window: ") + SDL_GetError();
    return;
  }
  if (config.fullscreen) m.fullscreenAskedAt = std::max<uint32_t>(1, SDL_GetTicks());
  Uint32 vsync = config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!config.software && !noGpu) {
    m.renderer.reset(SDL_CreateRenderer(m.window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  }
  if (m.renderer && glRendersInSoftware()) {
    // A new window without GL (its last GL window gone, SDL unloads the driver), whose surface
    // is plain memory rather than a GL texture, for SDL's software renderer and ours.
    SDL_Log("the GL driver renders on the CPU: drawing with our own rasteriser instead");
    m.renderer.reset();
    m.window.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    makeWindow();
    if (!m.window) {
      m.error = std::string("window: ") + SDL_GetError();
      return;
    }
  }
  if (!m.renderer) {
    m.renderer.reset(SDL_CreateRenderer(m.window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!m.renderer) {
    m.error = std::string("renderer: ") + SDL_GetError();
    return;
  }
  SDL_RendererInfo info;
  m.software = SDL_GetRendererInfo(m.renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  m.canvas = std::make_unique<SdlCanvas>(m.renderer.get(), canvasConfig);
  if (m.software) {
    // The window surface is replaced on resize, so it is looked up again every frame.
    SDL_Window* w = m.window.get();
    m.canvas->setSoftwareTargetSource([w] { return SDL_GetWindowSurface(w); });
  }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

// The canvas is made last, so having one implies a window and a renderer.
bool Window::valid() const { return impl_->canvas != nullptr; }
const std::string& Window::error() const { return impl_->error; }
SdlCanvas& Window::canvas() { return *impl_->canvas; }
uint32_t Window::id() const { return impl_->window ? SDL_GetWindowID(impl_->window.get()) : 0; }
bool Window::softwareRenderer() const { return impl_->software; }

Vec2 Window::drawableSize() const {
  if (!impl_->renderer) return {0, 0};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer.get(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::windowSize() const {
  if (!impl_->window) return {0, 0};
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window.get(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::pixelDensity() const {
  Vec2 win = windowSize();
  // A drawable 1440 pixels high in a window of 720 points gives 2. Without a window the height is
  // 0 and the answer is 1.
  return win.y > 0 ? drawableSize().y / win.y : 1.0f;
}

float Window::displayDpi() const {
  if (!impl_->window) return 0.0f;
  float vertical = 0.0f;
  int display = SDL_GetWindowDisplayIndex(impl_->window.get());
  if (display < 0 || SDL_GetDisplayDPI(display, nullptr, nullptr, &vertical) != 0) return 0.0f;
  // SDL counts the display's points; the drawable may have more pixels than points.
  float dpi = vertical * pixelDensity();
  return dpi >= 40.0f && dpi <= 2000.0f ? dpi : 0.0f;
}

void Window::setFullscreen(bool on) {
  if (!impl_->window) return;
  SDL_SetWindowFullscreen(impl_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  impl_->fullscreenAskedAt = on ? std::max<uint32_t>(1, SDL_GetTicks()) : 0;
}

void Window::settleFullscreen() {
  constexpr uint32_t kGrantMs = 500;  // a window manager answers well within this
  constexpr float kSlack = 2.0f;      // points of rounding between the two sizes
  if (!impl_->fullscreenAskedAt) return;
  const std::optional<Vec2> real = realWindowSize(impl_->window.get());
  const Vec2 recorded = windowSize();
  if (!real || !fullscreen() ||
      (std::abs(real->x - recorded.x) <= kSlack && std::abs(real->y - recorded.y) <= kSlack)) {
    impl_->fullscreenAskedAt = 0;  // granted, or nothing to check
    return;
  }
  if (SDL_GetTicks() - impl_->fullscreenAskedAt < kGrantMs) return;
  impl_->fullscreenAskedAt = 0;
  if (!impl_->refusalLogged)
    logLine("window: the display kept the window at " + std::to_string(static_cast<int>(real->x)) + "x" +
            std::to_string(static_cast<int>(real->y)) +
            " instead of full screen (no window manager?); staying in a window");
  impl_->refusalLogged = true;
  SDL_SetWindowFullscreen(impl_->window.get(), 0);
  // Leaving, SDL keeps the size it recorded; the window has the size the display gave it.
  SDL_SetWindowSize(impl_->window.get(), static_cast<int>(real->x), static_cast<int>(real->y));
}

bool Window::fullscreen() const {
  // Compared with the whole mask because the desktop flag includes the plain fullscreen bit, so a
  // non-zero test would also accept exclusive fullscreen.
  return impl_->window &&
         (SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::setTitle(const std::string& title) {
  if (impl_->window) SDL_SetWindowTitle(impl_->window.get(), title.c_str());
}

void Window::present() {
  if (!valid()) return;
  // Drawing still batched in the canvas has to reach the renderer first, or it would miss this
  // frame.
  impl_->canvas->flush();
  SDL_RenderPresent(impl_->renderer.get());
}

bool Window::saveScreenshot(const std::string& path) {
  if (!valid()) return false;
  impl_->canvas->flush();
  SDL_RenderFlush(impl_->renderer.get());
  Vec2 size = drawableSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  sdl::Surface shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) return false;
  if (SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    return false;
  }
  return IMG_SavePNG(shot.get(), path.c_str()) == 0;
}

}  // namespace ink
