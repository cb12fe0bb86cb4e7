#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/input/TouchService.h"
#include "engine/math/Vec2.h"

namespace ink {

// An on-screen button. Click buttons fire when released over the button; hold buttons
// report down and up (walking); press buttons fire at touch-down (attack, where every
// fraction of a second counts). While held it shrinks a little as its pressed look.
// A hold let go before one logic step has seen it held (a tap quicker than a frame) reports
// its up after that step, so the game sees every press, however short.
class Button : public Behaviour, public TouchReceiver {
 public:
  enum class Mode { Click, Hold, Press };
  Button() = default;
  explicit Button(Mode m) : mode(m) {}
  Mode mode = Mode::Click;
  std::function<void()> onClick;  // Click: release inside; Press: touch-down
  std::function<void()> onDown;   // every mode
  std::function<void()> onUp;     // every mode, on any release
  float pressedScale = 0.92f;

  bool held() const { return held_; }
  void onTouchDown() override;
  void onTouchUp(bool inside) override;
  void LateUpdate() override;
  void OnDisable() override;
  const char* typeName() const override { return "Button"; }

 private:
  void release(bool inside);

  bool held_ = false;
  Vec2 restScale_{1, 1};
  uint64_t pressedFrame_ = 0;  // logic steps run when the press came
  bool upPending_ = false;     // let go already; reported after the next step
  bool upInside_ = false;
};

}  // namespace ink
