/*
 * Passes each style to the canvas on the first draw call only.
 */
#include "engine/scene/TextWarmup.h"

namespace ink {

void TextWarmup::draw(Canvas& canvas, const Affine& model) {
  if (done_) return;
  for (const TextStyle& style : styles) canvas.prepareText(style, sample, model);
  done_ = true;
}

}  // namespace ink
