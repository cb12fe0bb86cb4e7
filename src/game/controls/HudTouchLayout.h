#pragma once
// `HudTouchLayout`: puts the stage HUD's touch buttons where the player's layout says, on the
// screen the HUD is shown on. Whenever the view's size changes (and on the first frame) the
// saved layout is repaired against that screen (size floor, on screen, apart) and applied; what
// had to move is logged once per size. The buttons and their tutorial hands are children of
// this object, which sits at the canvas origin.
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"
#include "engine/scene/ScreenLayout.h"
#include "game/controls/TouchLayout.h"

namespace ink {
class Camera;
}

namespace game {

// The limits on the camera's screen: its design size, and 10 mm from the display's density
// where the window system reports it, else from the assumed phone height.
TouchLimits screenTouchLimits(const ink::Camera& camera);

class HudTouchLayout : public ink::ScreenLayout {
 public:
  // A pointing hand of the tutorial, kept beside its button.
  struct Hand {
    ink::ObjectRef hand;
    ink::Vec2 offset;  // design px from the button's centre at its default size and side
    float angle = 0;   // degrees at the default side
  };
  std::vector<ink::ObjectRef> buttons;  // one per row of touchButtonDefs(), in its order
  std::vector<Hand> hands;              // per button; an empty hand for buttons without one

  void apply() override;
  // The layout in use now (after the repair for this screen).
  const TouchLayout& layout() const { return shown_; }
  const char* typeName() const override { return "HudTouchLayout"; }

 private:
  TouchLayout shown_;
  ink::Vec2 appliedFor_{0, 0};  // the screen size last laid out for
};

}  // namespace game
