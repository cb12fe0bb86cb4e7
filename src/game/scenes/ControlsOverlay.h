#pragma once
// The controls screen over a paused stage: loading the scene "Controls" would end the stage,
// so the pause panel opens the same screen in the stage's screen space instead. Back (its
// button, Esc, Start or the pad's B) removes it and leaves the pause panel as it was; a
// rebinding made there is in the devices at once.
#include "engine/math/Vec2.h"
#include "engine/scene/ScreenLayout.h"

namespace ink {
class GameObject;
}

namespace game {

class ControlsScreen;

// Keeps the overlay centred and as large as the screen lets it be: the screen is built in
// the menu's units (72 design pixels each, as the scene shows it) and shrinks to fit a
// narrow screen.
class ControlsOverlayFit : public ink::ScreenLayout {
 public:
  ink::Vec2 panelUnits{10.6f, 7.2f};  // units the panel needs with a little air; default 10.6 x 7.2
  float unitPixels = 72.0f;           // design pixels a unit at most; default 72

  void apply() override;
  const char* typeName() const override { return "ControlsOverlayFit"; }
};

// Opens the overlay under the stage's screen-space canvas; returns its screen.
ControlsScreen& OpenControlsOverlay(ink::GameObject& canvas);

}  // namespace game
