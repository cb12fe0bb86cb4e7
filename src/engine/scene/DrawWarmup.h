#pragma once
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Renderer.h"

namespace ink {

// Draws nothing: on its first frame it has the canvas make the images play will need later, so
// the first number or effect shown costs no image upload. Put it where those are drawn (same
// space and scale).
//   - texts of `styles` (glyph images of number styles);
//   - `sprites` over a range of drawn sizes (a particle's sprite grows or shrinks through
//     several image densities in its life).
class DrawWarmup : public Renderer {
 public:
  struct SpriteSizes {
    std::string sprite;
    float smallest = 0;  // drawn width, units
    float largest = 0;   // drawn width, units
  };
  std::vector<TextStyle> styles;
  std::string sample = "0";
  std::vector<SpriteSizes> sprites;

  // Every width a sprite particle of `def` is drawn at over its life.
  void addParticles(const ParticleDef& def);
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "DrawWarmup"; }

 private:
  bool done_ = false;
};

}  // namespace ink
