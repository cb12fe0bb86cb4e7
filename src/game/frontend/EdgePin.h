#pragma once
// Pins a world-space object to the left or right edge of the camera's view (the menu's corner
// buttons), so that they sit in the corners on 4:3 and 21:9 screens alike.
#include "engine/scene/ScreenLayout.h"

namespace game {

class EdgePin : public ink::ScreenLayout {
 public:
  EdgePin() = default;
  EdgePin(float side, float inset) : side(side), inset(inset) {}
  float side = -1.0f;  // -1 left edge, +1 right edge
  float inset = 1.0f;  // world units from that edge to the object's centre
  // World units: on a view narrower than this the object keeps the place it has on a view this
  // wide, partly off screen, rather than move inward over what sits there (0: always pinned).
  float leastHalfWidth = 0.0f;
  void apply() override;
  const char* typeName() const override { return "EdgePin"; }
};

}  // namespace game
