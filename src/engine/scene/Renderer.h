#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Affine.h"
#include "engine/math/Rect.h"

namespace ink {

class Canvas;

// Anything drawn: sorted by space (world first, then screen), sorting layer, order in layer
// and creation, so the draw order is the same every frame and every run.
class Renderer : public Component {
 public:
  std::string sortingLayer = "Default";
  int orderInLayer = 0;
  bool visible = true;  // drawn when enabled, active and visible

  // model maps the object's local space to the current canvas space.
  virtual void draw(Canvas& canvas, const Affine& model) = 0;
  const char* typeName() const override { return "Renderer"; }
  // Whether the frame being drawn puts this renderer in screen space (set by the render
  // system, which already knows, so drawing never walks the parents again).
  bool drawnInScreenSpace() const { return screenSpace_; }

 private:
  friend class RenderSystem;
  bool screenSpace_ = false;
};

// Marks the root of a screen-space subtree (HUD, panels). Screen space is in design pixels,
// origin at the bottom-left, y up, 720 units tall and as wide as the aspect ratio makes it.
class ScreenSpace : public Component {
 public:
  const char* typeName() const override { return "ScreenSpace"; }
};

// Marks the root of a world-space subtree drawn after the screen-space layer, still through
// the world camera: a coin flying from the fight to its HUD counter passes over the HUD.
// Only while enabled, so a pooled template can carry it switched off.
class DrawAboveScreen : public Component {
 public:
  const char* typeName() const override { return "DrawAboveScreen"; }
};

// Clips every renderer of its subtree (its own object and all below) to a rectangle fixed in
// the subtree's space: world units in the world, design pixels in screen space. The rectangle
// does not move with the object, so a body tweened down through the floor shows only what is
// still above it. Only while enabled; clips of nested subtrees intersect.
class RenderClip : public Component {
 public:
  static constexpr float kUnbounded = 1.0e5f;  // units: far beyond any view
  // Everything at or above the line y (the part of the world over a floor).
  static constexpr Rect above(float y) { return {-kUnbounded, y, 2 * kUnbounded, kUnbounded}; }

  Rect area{-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded};  // kept part; default: all
  RenderClip() = default;
  explicit RenderClip(const Rect& keep) : area(keep) {}
  const char* typeName() const override { return "RenderClip"; }
};

bool isInScreenSpace(const GameObject& obj);
// The part of its space the object's renderers may draw in (enabled RenderClips on it and its
// ancestors, intersected); nullopt when nothing clips it.
std::optional<Rect> renderClipOf(const GameObject& obj);
// Below an enabled DrawAboveScreen (and not in screen space).
bool isDrawnAboveScreen(const GameObject& obj);

}  // namespace ink
