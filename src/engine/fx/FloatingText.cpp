/*
 * Animates one floating label from its age. Start records the resting height and alpha, and Update
 * derives each frame's position and fade from those values, so the changes never compound.
 */
#include "engine/fx/FloatingText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TextMesh.h"

namespace ink {

void FloatingText::Start() {
  startY_ = gameObject().localPosition().y;
  text_ = gameObject().GetComponent<TextMesh>();
  if (text_) baseAlpha_ = text_->style.color.a;
}

void FloatingText::Update() {
  age_ += world().time().deltaTime;
  float t = std::min(1.0f, age_ / lifetime);
  // Ease-out: at t = 0.5 the label has already covered 0.75 of its rise.
  float ease = 1.0f - (1.0f - t) * (1.0f - t);
  Vec3 p = gameObject().localPosition();
  gameObject().setLocalPosition({p.x, startY_ + rise * ease, p.z});
  // A quick pop at the start, then settle.
  float pop = t < 0.15f ? 1.0f + (t / 0.15f) * 0.35f : 1.35f - std::min(0.35f, (t - 0.15f) * 1.2f);
  gameObject().setLocalScale({pop, pop});
  // Alpha stays full for 60% of the life, then falls linearly; at t = 0.8 half is left.
  if (text_) text_->style.color.a = baseAlpha_ * (t < 0.6f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.6f) / 0.4f));
  if (t >= 1.0f) world().destroy(&gameObject());
}

}  // namespace ink
