#pragma once
#include <string>

#include "engine/render/Canvas.h"
#include "engine/scene/Renderer.h"

namespace ink {

// A line of text. The canvas keeps its rendered texture until the text or style changes.
// With a box, a text too wide or too tall for it is drawn smaller until it fits, so a longer
// translation never spills out of its button or panel.
class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string t) : text(std::move(t)) {}
  std::string text;
  TextStyle style;
  Vec2 box{0, 0};  // largest drawn size, units of the object's space; 0 on an axis = no limit
  // The object's own (uniform) scale stretches one image instead of making the text anew at
  // every size: for a text that pops. Off by default (each size drawn sharp from its own image).
  bool ownScaleInVertices = false;
  void draw(Canvas& canvas, const Affine& model) override;
  // Size of the text as last drawn (advance width, line height; units of the object's space).
  Vec2 drawnSize() const { return drawn_; }
  const char* typeName() const override { return "TextMesh"; }

 private:
  // `scale`: the object's own scale in the view's space (its world matrix's).
  float fittedSize(Canvas& canvas, float scale);

  Vec2 drawn_{0, 0};
  // The last fit, kept so that an unchanged text is measured once.
  std::string fitText_;
  float fitFor_ = 0, fitSize_ = 0, fitScale_ = 1;
  Vec2 fitBox_{0, 0};
};

// Filled shape drawn with the canvas primitives: panels, bars, fades, debug marks.
class ShapeRenderer : public Renderer {
 public:
  enum class Kind { Rect, RoundedRect, Circle };
  Kind kind = Kind::Rect;
  Vec2 size{1, 1};         // rect size, or diameter for circles (units of the space)
  float cornerRadius = 0;  // rounded rects
  Color color = Color::white();
  Color outline = Color::clear();
  float outlineWidth = 0;
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "ShapeRenderer"; }
};

}  // namespace ink
