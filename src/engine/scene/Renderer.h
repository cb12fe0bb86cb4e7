#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Affine.h"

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

bool isInScreenSpace(const GameObject& obj);
// Below an enabled DrawAboveScreen (and not in screen space).
bool isDrawnAboveScreen(const GameObject& obj);

}  // namespace ink
