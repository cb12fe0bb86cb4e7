#pragma once
// `ScreenLayout`: a component that places its object from the view's shape (screen anchors,
// edge pins, backdrops that cover the view). It lays out when enabled and after every frame's
// steps, and the render system lays every one out again before drawing a frame whose size
// changed (a window resized, a full screen granted or undone), so no frame shows the layout
// of the size before.
#include "engine/core/Component.h"

namespace ink {

class ScreenLayout : public Component {
 public:
  virtual void apply() = 0;
  void OnEnable() override { apply(); }
  void LateUpdate() override { apply(); }
};

}  // namespace ink
