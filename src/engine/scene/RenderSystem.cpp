#include "engine/scene/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/OpacityCanvas.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/ScreenLayout.h"

namespace ink {

namespace {
// The pixel box around a rectangle of a space (the views only scale, flip and move), its
// corners held near the output first so a far edge cannot cost the near one its precision.
Rect toPixels(const Rect& area, const Affine& view) {
  constexpr float kFar = 16384.0f;  // pixels: beyond any output
  auto at = [&](Vec2 p) {
    const Vec2 q = view.apply(p);
    return Vec2{std::clamp(q.x, -kFar, kFar), std::clamp(q.y, -kFar, kFar)};
  };
  const Vec2 a = at({area.x, area.y}), b = at({area.x + area.w, area.y + area.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
}  // namespace

std::vector<RenderSystem::Item> RenderSystem::collect() const {
  std::vector<Item> items;
  for (GameObject* o : world_.allObjects(false)) {
    int spaceKnown = -1;  // 0 world, 1 screen, 2 above the screen; looked up at its first renderer
    std::optional<Rect> clip;
    float opacity = 1.0f;
    for (auto& c : o->components()) {
      auto* r = dynamic_cast<Renderer*>(c.get());
      if (!r || !r->enabled() || !r->visible) continue;
      if (spaceKnown < 0) {
        spaceKnown = isInScreenSpace(*o) ? 1 : (isDrawnAboveScreen(*o) ? 2 : 0);
        clip = renderClipOf(*o);
        opacity = o->drawnOpacity();
      }
      if (opacity <= 0.0f) continue;  // wholly see-through: nothing to draw
      items.push_back({r, spaceKnown == 1, spaceKnown == 2, layers_.index(r->sortingLayer), r->orderInLayer,
                       o->sequence(), clip, opacity});
    }
  }
  // Passes: world, screen, world above the screen.
  auto pass = [](const Item& i) { return i.screen ? 1 : (i.aboveScreen ? 2 : 0); };
  std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    if (pass(a) != pass(b)) return pass(a) < pass(b);
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  return items;
}

void RenderSystem::relayout() {
  for (GameObject* o : world_.allObjects(false))
    for (auto& c : o->components())
      if (auto* layout = dynamic_cast<ScreenLayout*>(c.get()); layout && layout->enabled()) layout->apply();
}

void RenderSystem::render(Canvas& canvas) {
  const Vec2 px = canvas.pixelSize();
  const Vec2 before = camera_.viewport();
  camera_.setViewport(px);
  if (px.x != before.x || px.y != before.y) relayout();
  canvas.beginFrame();
  canvas.clear(clearColor);
  std::vector<Item> items = collect();
  lastCount_ = static_cast<int>(items.size());
  Affine world = camera_.worldToPixels(true);
  Affine screen = camera_.screenToPixels();
  // The canvas view maps the item's space (world or screen) to pixels; each renderer gets
  // its object's transform within that space.
  OpacityCanvas faded(canvas);  // for objects made see-through; forwards to the canvas
  int space = -1;
  std::optional<Rect> clip;  // the canvas's clip, in the item space it was set for
  for (const Item& it : items) {
    const bool spaceChanged = space != static_cast<int>(it.screen);
    if (spaceChanged) {
      space = static_cast<int>(it.screen);
      canvas.setView(it.screen ? screen : world);
    }
    if (it.clip != clip || (spaceChanged && clip)) {
      clip = it.clip;
      canvas.setClip(clip ? std::optional<Rect>(toPixels(*clip, it.screen ? screen : world)) : std::nullopt);
    }
    it.renderer->screenSpace_ = it.screen;
    Canvas* target = &canvas;
    if (it.opacity < 1.0f) {
      faded.factor = it.opacity;
      target = &faded;
    }
    it.renderer->draw(*target, it.renderer->gameObject().worldMatrix());
  }
  if (clip) canvas.setClip(std::nullopt);
  canvas.setView(screen);
  for (auto& o : overlays_) o(canvas, camera_);
  canvas.endFrame();
}

}  // namespace ink
