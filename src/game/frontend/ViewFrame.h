#pragma once
// A rounded frame drawn just inside the camera's view (the map's border), rebuilt whenever the
// view's shape changes, so its corners and stroke stay true on 4:3 and 21:9 screens where a
// stretched or cropped picture of a frame would not.
#include "engine/scene/ScreenLayout.h"

namespace game {

class ViewFrame : public ink::ScreenLayout {
 public:
  ViewFrame() = default;
  ViewFrame(float inset, float radius) : inset(inset), radius(radius) {}
  float inset = 0.1f;    // world units from the view's edge to the stroke's centre line
  float radius = 0.24f;  // world units, the corners' radius at the stroke's centre line
  // Rewrites the object's LineRenderer points: a closed loop around the view, local to the
  // object, which sits at the camera's centre.
  void apply() override;
  const char* typeName() const override { return "ViewFrame"; }
};

}  // namespace game
