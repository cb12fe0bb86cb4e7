#pragma once
#include "engine/math/Affine.h"
#include "engine/math/Vec2.h"

namespace ink {

// The orthographic world camera and the screen-space layout. The game places the camera;
// a small shake offset is applied only when drawing and never moves the logical position.
class Camera {
 public:
  static constexpr float kDesignHeight = 720.0f;  // screen-space units (design pixels)
  Vec2 position{0.0f, 0.0f};                      // world point at the centre of the view
  float halfHeight = 5.0f;                        // world units: the view is 10 units tall
  Vec2 shakeOffset{0.0f, 0.0f};
  // Drawable pixels per inch of the display, as the window system reports it; 0 when it does
  // not say (headless runs, a display without a physical size).
  float displayDpi = 0.0f;

  void setViewport(Vec2 pixels) { pixels_ = pixels; }
  Vec2 viewport() const { return pixels_; }
  float aspect() const { return pixels_.y > 0 ? pixels_.x / pixels_.y : 16.0f / 9.0f; }
  // Screen space size in design units (height 720).
  Vec2 screenSize() const { return {kDesignHeight * aspect(), kDesignHeight}; }
  float worldWidth() const { return halfHeight * 2.0f * aspect(); }

  Affine worldToPixels(bool withShake = true) const;
  Affine screenToPixels() const;
  Vec2 pixelsToWorld(Vec2 px) const { return worldToPixels(false).inverse().apply(px); }
  Vec2 pixelsToScreen(Vec2 px) const { return screenToPixels().inverse().apply(px); }
  Vec2 worldToPixel(Vec2 w) const { return worldToPixels(false).apply(w); }
  Vec2 screenToPixel(Vec2 s) const { return screenToPixels().apply(s); }
  // World point <-> screen-space point (design pixels, origin bottom-left, y up), without the
  // shake: where a HUD object over a world point sits, and the world point under a HUD object.
  Vec2 worldToScreen(Vec2 w) const { return pixelsToScreen(worldToPixel(w)); }
  Vec2 screenToWorld(Vec2 s) const { return pixelsToWorld(screenToPixel(s)); }

 private:
  Vec2 pixels_{1280.0f, 720.0f};
};

}  // namespace ink
