/*
 * Blows add to one strength, which LateUpdate drains and turns into the camera's draw offset. At
 * zero strength, or on disable, the offset is cleared so the view doesn't stay displaced.
 */
#include "engine/fx/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace ink {

void ScreenShake::shake(float s) { strength_ = std::min(1.0f, strength_ + std::max(0.0f, s)); }

void ScreenShake::LateUpdate() {
  Camera* cam = world().service<Camera>();
  if (!cam) return;
  float dt = world().time().unscaledDeltaTime;
  strength_ = std::max(0.0f, strength_ - decay * dt);
  if (strength_ <= 0.0f) {
    cam->shakeOffset = {};
    return;
  }
  float t = static_cast<float>(world().time().unscaledTime);
  // Squaring softens weak shakes: at strength 0.5 and maxOffset 0.25 the amplitude is 0.0625.
  float amp = maxOffset * strength_ * strength_;
  cam->shakeOffset = {amp * std::sin(t * 71.0f), amp * std::cos(t * 53.0f)};
}

void ScreenShake::OnEnable() { world().setService<ScreenShake>(this); }

void ScreenShake::OnDisable() {
  if (Camera* cam = world().service<Camera>()) cam->shakeOffset = {};
  strength_ = 0.0f;
  if (world().service<ScreenShake>() == this) world().setService<ScreenShake>(nullptr);
}

}  // namespace ink
