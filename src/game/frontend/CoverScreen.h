#pragma once
// Keeps a world-space backdrop covering the camera's whole view whatever the screen's shape
// (4:3 to 21:9): the sprite is scaled uniformly from its art size and cropped at the edges.
#include "engine/math/Vec2.h"
#include "engine/scene/ScreenLayout.h"

namespace game {

class CoverScreen : public ink::ScreenLayout {
 public:
  CoverScreen() = default;
  explicit CoverScreen(ink::Vec2 art) : artSize(art) {}
  ink::Vec2 artSize{12.8f, 7.2f};  // world units the art is drawn at before fitting
  void apply() override;
  const char* typeName() const override { return "CoverScreen"; }
};

}  // namespace game
