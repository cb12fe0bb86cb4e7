#pragma once
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Renderer.h"

namespace ink {

// Draws nothing: on its first frame it has the canvas make what texts of these styles will need
// (glyph images of number styles), so the first value play shows costs no image upload. Put it
// where those texts are drawn (same space and scale).
class TextWarmup : public Renderer {
 public:
  std::vector<TextStyle> styles;
  std::string sample = "0";
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "TextWarmup"; }

 private:
  bool done_ = false;
};

}  // namespace ink
