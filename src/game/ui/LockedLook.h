#pragma once
// `LockedLook`: how a locked button shows it. The lessons and the shop lock a button by
// switching off its touch collider; a locked button is dimmed through its "locked" opacity
// factor (the colours the fight sets on it stay as they are) and a press on it gets a short
// head-shake instead of an action. A locked row holding a live button is not dimmed.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace ink {
class GameObject;
}

namespace game::ui {

class LockedLook : public ink::Behaviour {
 public:
  static constexpr const char* kFactor = "locked";  // the opacity factor a lock owns
  float dimmed = 0.45f;                             // opacity of a locked button, 0..1; default 0.45
  float shakeSeconds = 0.3f;                        // real seconds of the refusal shake; default 0.3
  float shakeDegrees = 9.0f;                        // widest turn of the shake, degrees; default 9
  float shakeCycles = 3.0f;                         // back-and-forth turns in one shake; default 3

  void setLocked(bool locked);
  bool locked() const { return locked_; }
  int refusals() const { return refusals_; }  // presses refused since the scene began
  bool shaking() const { return shakeLeft_ > 0; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const char* typeName() const override { return "LockedLook"; }

 private:
  void refuse();
  void updateDimming();

  bool locked_ = false;
  int refusals_ = 0;
  float shakeLeft_ = 0;     // real seconds still to shake
  float restRotation_ = 0;  // degrees, the button's own turn before the shake
  ink::SubscriptionId subscription_ = 0;
};

// Locks or unlocks a button: its collider (no touch, key or script presses it), its dimmed
// look and its refusal cue. A missing object is ignored.
void SetLocked(ink::GameObject* button, bool locked);
// Whether the button is locked by SetLocked.
bool IsLocked(const ink::GameObject* button);

}  // namespace game::ui
