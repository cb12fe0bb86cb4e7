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

bool isInScreenSpace(const GameObject& obj);

}  // namespace ink
