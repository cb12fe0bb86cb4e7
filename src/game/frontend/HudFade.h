#pragma once
// `HudFade`: the fight buttons turn see-through while the fighter or an enemy
// stands under them. The camera stops at the stage's right end while the
// fighter walks on into the bottom-right corner, where the buttons would hide
// the fight. Only the look changes: the buttons take touches and keys as ever.
// The fade is the button's "hudfade" opacity factor, so the colours the fight
// sets on its pieces (a cooldown dimming a face) stay as the fight set them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Rect.h"

namespace game {

class HudFade : public ink::Behaviour {
 public:
  std::vector<ink::ObjectRef> buttons;  // screen-space buttons; their TouchCollider is their area
  ink::ObjectRef fighter;               // the player's fighter; the enemies come from
                                        // GameManager::AllEnemy
  float fadedAlpha = 0.45f;             // opacity of a button over a body, 0..1; default 0.45
  float easeSeconds = 0.15f;            // real seconds for a whole fade or return; default 0.15
  float sideMargin = 0.3f;              // world units added at each side of a body (arms,
                                        // weapons); default 0.3
  float topMargin = 0.1f;               // world units added above and below a body; default 0.1

  void LateUpdate() override;
  // The button's opacity now (1 opaque); 1 for a button this fade does not
  // hold.
  float opacity(const ink::GameObject& button) const;
  static constexpr const char* kFactor = "hudfade";  // the opacity factor this fade owns
  // Whether a body was under the button at the last frame.
  bool covering(const ink::GameObject& button) const;
  const char* typeName() const override { return "HudFade"; }

 private:
  struct Held {
    ink::ObjectRef button;
    float opacity = 1.0f;
    bool covered = false;
  };

  void collect();
  std::vector<ink::Rect> bodies() const;  // design-pixel rectangles of the bodies on screen

  std::vector<Held> held_;
};

}  // namespace game
