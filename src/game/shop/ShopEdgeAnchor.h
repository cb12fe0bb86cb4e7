#pragma once
// Keeps a world-space interface object at a fixed distance from the left or
// right edge of the view, so the shop fills 4:3 and 16:9 screens alike.
#include "engine/scene/ScreenLayout.h"

namespace game {

class ShopEdgeAnchor : public ink::ScreenLayout {
 public:
  ShopEdgeAnchor() = default;
  ShopEdgeAnchor(int side, float inset, float y) : edge(side), offset(inset), height(y) {}
  int edge = -1;        // -1 left edge, +1 right edge
  float offset = 0.0f;  // world units inwards from the edge
  float height = 0.0f;  // world y
  void apply() override;
  const char* typeName() const override { return "ShopEdgeAnchor"; }
};

}  // namespace game
