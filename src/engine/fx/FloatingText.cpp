#include "engine/fx/FloatingText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TextMesh.h"

namespace ink {

void FloatingText::Start() {
  startY_ = gameObject().localPosition().y;
  text_ = gameObject().GetComponent<TextMesh>();
  // Its pop and fade are applied when drawn, so the number keeps one cached image.
  if (text_) text_->ownScaleInVertices = true;
}

void FloatingText::lift(float dy) {
  startY_ += dy;
  Vec3 p = gameObject().localPosition();
  gameObject().setLocalPosition({p.x, p.y + dy, p.z});
}

void FloatingText::Update() {
  const float dt = world().time().deltaTime;
  age_ += dt;
  shown_ += dt;
  const float risen = std::min(1.0f, age_ / lifetime);
  const float ease = 1.0f - (1.0f - risen) * (1.0f - risen);
  Vec3 p = gameObject().localPosition();
  gameObject().setLocalPosition({p.x, startY_ + rise * ease, p.z});
  // A quick pop at the start, then settle.
  const float t = std::min(1.0f, shown_ / lifetime);
  constexpr float kSwell = kPeakScale - 1.0f;
  float pop = t < 0.15f ? 1.0f + (t / 0.15f) * kSwell : kPeakScale - std::min(kSwell, (t - 0.15f) * 1.2f);
  gameObject().setLocalScale({pop, pop});
  if (text_) text_->style.opacity = t < 0.6f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.6f) / 0.4f);
  if (t >= 1.0f) world().destroy(&gameObject());
}

}  // namespace ink
