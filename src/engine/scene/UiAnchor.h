#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/ScreenLayout.h"

namespace ink {

// Places a screen-space object relative to a point of the screen (0..1 on each axis: {0,0}
// bottom-left, {1,1} top-right), keeping a safe margin from the edges on wide phones.
class UiAnchor : public ScreenLayout {
 public:
  UiAnchor() = default;
  UiAnchor(Vec2 a, Vec2 off) : anchor(a), offset(off) {}
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{0.0f, 0.0f};                     // design pixels from the anchor point
  static constexpr float kSafeMargin = 24.0f;  // design pixels kept clear at left and right

  // The screen point (design pixels) an anchor and offset name on a screen of that size.
  static Vec2 point(Vec2 anchor, Vec2 offset, Vec2 screen);

  void apply() override;
  const char* typeName() const override { return "UiAnchor"; }
};

}  // namespace ink
