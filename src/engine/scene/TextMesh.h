#pragma once
#include <string>

#include "engine/render/Canvas.h"
#include "engine/scene/Renderer.h"

namespace ink {

// A line of text. The canvas keeps its rendered texture until the text or style changes.
class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string t) : text(std::move(t)) {}
  std::string text;
  TextStyle style;
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "TextMesh"; }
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
