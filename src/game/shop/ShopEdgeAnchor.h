#pragma once
// Keeps a world-space interface object at a fixed distance from the left or
// right edge of the view, so the shop fills 4:3 and 16:9 screens alike.
#include "engine/core/Component.h"

namespace game {

class ShopEdgeAnchor : public ink::Component {
 public:
  ShopEdgeAnchor() = default;
  ShopEdgeAnchor(int side, float inset, float y) : edge(side), offset(inset), height(y) {}
  int edge = -1;        // -1 left edge, +1 right edge
  float offset = 0.0f;  // world units inwards from the edge
  float height = 0.0f;  // world y
  void OnEnable() override { apply(); }
  void LateUpdate() override { apply(); }
  void apply();
  const char* typeName() const override { return "ShopEdgeAnchor"; }
};

}  // namespace game
