#pragma once
// `PadHud`: while a gamepad is the device used last, the walk and fight buttons step out of
// the way through their own "pad" opacity factor (faint or hidden, the player's choice on the
// controls screen; the fight's colours on the buttons and the other factors stay as they are),
// and round badges show which pad button presses the skills, the slide and the potions, as
// bound now. A finger or the mouse brings the touch layout back at once.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/InputBindings.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ink {
class GameObject;
class ShapeRenderer;
class TextMesh;
}  // namespace ink

namespace game {

class PadHud : public ink::Behaviour {
 public:
  static constexpr const char* kFactor = "pad";  // the opacity factor this owns
  struct Badge {
    ink::Action action;    // whose first pad button it names
    ink::ObjectRef badge;  // shown while the pad is in use
    ink::CompRef<ink::ShapeRenderer> disc;
    ink::CompRef<ink::TextMesh> glyph;  // "X", "LB"
  };

  std::vector<ink::ObjectRef> buttons;  // the walk and fight buttons
  std::vector<Badge> badges;
  float faint = 0.25f;       // opacity of a button with the pad in use, chosen faint, 0..1; default 0.25
  float easeSeconds = 0.2f;  // real seconds to step aside (coming back is at once); default 0.2

  void LateUpdate() override;
  bool padInUse() const;
  float opacity() const { return opacity_; }  // the factor now, 1 with the touch layout
  std::string glyphsShown() const;            // the badges up, comma-joined ("X,Y,B,LB,RB"); "" for none
  const char* typeName() const override { return "PadHud"; }

 private:
  float target() const;
  void showBadges(bool shown);

  float opacity_ = 1.0f;
};

// A badge for `action` on the upper-left rim of `button` (a sibling, so the button's fading
// leaves it alone).
PadHud::Badge BuildPadBadge(ink::GameObject& button, ink::Action action);

// The HUD's PadHud under `canvas`: `buttons` step aside, each of `badged` gets its badge.
struct PadBadged {
  ink::ObjectRef button;
  ink::Action action;
};
PadHud& BuildPadHud(ink::GameObject& canvas, std::vector<ink::ObjectRef> buttons, const std::vector<PadBadged>& badged);

// Colour of the badge for a pad button (the face buttons' usual colours, ink for the rest).
ink::Color PadBadgeColor(const std::string& buttonName);

}  // namespace game
