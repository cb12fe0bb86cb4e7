#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SortingLayers.h"

namespace ink {

class Canvas;
class Renderer;
class World;

// Collects every visible renderer, sorts it deterministically and draws the world through
// the camera, then the screen-space layer, then what is drawn above it (DrawAboveScreen).
// RenderClip areas are taken through the same view as the art each frame (camera, shake).
class RenderSystem {
 public:
  RenderSystem(World& world, Camera& camera, SortingLayers& layers) : world_(world), camera_(camera), layers_(layers) {}

  // Draws a frame at the canvas's size; a size other than the last one first lays out every
  // ScreenLayout for it.
  void render(Canvas& canvas);
  // Lays out every enabled ScreenLayout of the active objects for the camera's viewport now.
  void relayout();
  // Drawn after everything else in screen space (overlays, tools).
  void addOverlay(std::function<void(Canvas&, const Camera&)> overlay) { overlays_.push_back(std::move(overlay)); }
  Color clearColor = Color::hex(0x202028);
  int lastRendererCount() const { return lastCount_; }

  struct Item {
    Renderer* renderer;
    bool screen;
    bool aboveScreen;  // world space, drawn after the screen-space layer
    int layer;
    int order;
    uint64_t sequence;
    std::optional<Rect> clip;  // in the item's space (RenderClip), none when unclipped
    float opacity = 1.0f;      // the object's drawn opacity (its factors and its ancestors'), 0..1
  };
  // The sorted draw list of the current state (exposed for tests and tools).
  std::vector<Item> collect() const;

 private:
  World& world_;
  Camera& camera_;
  SortingLayers& layers_;
  std::vector<std::function<void(Canvas&, const Camera&)>> overlays_;
  int lastCount_ = 0;
};

}  // namespace ink
