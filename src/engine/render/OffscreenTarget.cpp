/*
 * Sets up a surface, a software renderer over it and a canvas over that, each depending on the one
 * before. Drawing reaches the pixels in two steps, canvas to renderer and renderer to surface, so
 * reading or saving first runs both through finish().
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL_image.h>

#include "engine/render/SdlHandles.h"

namespace ink {

struct OffscreenTarget::Impl {
  sdl::Surface surface;
  sdl::Renderer renderer;
  std::unique_ptr<SdlCanvas> canvas;
};

OffscreenTarget::OffscreenTarget(int width, int height, const SdlCanvasConfig& config)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // An early return leaves the canvas null, which is what valid() tests.
  if (!impl_->surface) return;
  impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
  if (!impl_->renderer) return;
  impl_->canvas = std::make_unique<SdlCanvas>(impl_->renderer.get(), config);
  impl_->canvas->setSoftwareTarget(impl_->surface.get());
  // Pixels by default, y down; callers set their own view for world or UI space.
  impl_->canvas->setView(Affine::identity());
}

OffscreenTarget::~OffscreenTarget() {
  // The canvas owns textures of the renderer, the renderer draws into the surface.
  if (impl_) {
    impl_->canvas.reset();
    impl_->renderer.reset();
  }
}

bool OffscreenTarget::valid() const { return impl_->canvas != nullptr; }

// Call only when valid(); otherwise this dereferences null.
SdlCanvas& OffscreenTarget::canvas() { return *impl_->canvas; }

void OffscreenTarget::finish() {
  if (!valid()) return;
  impl_->canvas->flush();
  // The canvas flush only hands its batches to the renderer; this makes the renderer carry them
  // out.
  SDL_RenderFlush(impl_->renderer.get());
}

Color OffscreenTarget::pixel(int x, int y) {
  if (!valid() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  finish();
  SDL_Surface* s = impl_->surface.get();
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
  // ARGB8888 keeps alpha in the top byte, then red, green and blue.
  uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
  return Color::rgb8((v >> 16) & 255, (v >> 8) & 255, v & 255, v >> 24);
}

bool OffscreenTarget::savePng(const std::string& path) {
  if (!valid()) return false;
  finish();
  return IMG_SavePNG(impl_->surface.get(), path.c_str()) == 0;
}

}  // namespace ink
