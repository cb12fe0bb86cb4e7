#pragma once
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Renderer.h"

namespace ink {

// Draws nothing: on its first frame it has the canvas make the images a sprite will need over a
// range of drawn sizes (a particle's sprite grows or shrinks through several densities in its
// life), so the first effect play shows costs no image upload. Put it where those sprites are
// drawn (same space and scale).
class SpriteWarmup : public Renderer {
 public:
  struct Item {
    std::string sprite;
    float smallest = 0;  // drawn width, units
    float largest = 0;   // drawn width, units
  };
  std::vector<Item> items;

  // Every width a sprite particle of `def` is drawn at over its life.
  void addParticles(const ParticleDef& def);
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "SpriteWarmup"; }

 private:
  bool done_ = false;
};

}  // namespace ink
