#pragma once
#include <cstdint>

namespace ink {

// Game time of the current logic step. Everything on game time is scaled by timeScale.
struct GameTime {
  static constexpr float kFixedStep = 1.0f / 60.0f;  // seconds per logic step

  float timeScale = 1.0f;  // 0 stops game time
  bool held = false;  // the application is paused under a full-screen cover: game time stands still whatever the scale
  float deltaTime = 0.0f;  // scaled seconds of this step
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // real seconds since start
  uint64_t frameCount = 0;    // logic steps run
};

}  // namespace ink
