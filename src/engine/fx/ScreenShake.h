#pragma once
#include "engine/core/Component.h"

namespace ink {

// A small shake of the view on heavy blows. It only offsets drawing: the camera's logical
// position, which the game sets and reads, never moves. Runs on real time so that a shake at
// the moment of a pause settles. While enabled it is the world's ScreenShake service, so blows
// reach it without a search of the scene (forty deaths in a frame shake it forty times).
class ScreenShake : public Component {
 public:
  float maxOffset = 0.25f;     // world units at full strength
  float decay = 2.5f;          // strength lost per second
  void shake(float strength);  // 0..1, adds up to 1
  float strength() const { return strength_; }
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  const char* typeName() const override { return "ScreenShake"; }

 private:
  float strength_ = 0.0f;
};

}  // namespace ink
