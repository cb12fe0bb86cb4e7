/*
 * Derives scale, frame and colour from age_ in apply, which OnEnable also calls so that the
 * starting look doesn't wait for an Update. OnEnable takes the sprite's current colour as the base
 * for fading; OnDespawn must put it back, or a reused object would take its faded colour as the
 * new base.
 */
#include "engine/fx/SpriteEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"

namespace ink {

void SpriteEffect::OnEnable() {
  age_ = 0.0f;
  sprite_ = gameObject().GetComponent<SpriteRenderer>();
  if (sprite_) base_ = sprite_->color;
  apply();
}

void SpriteEffect::OnDespawn() {
  if (sprite_) sprite_->color = base_;
}

void SpriteEffect::apply() {
  float t = lifetime > 0 ? std::min(1.0f, age_ / lifetime) : 1.0f;
  float grow = 1.0f - (1.0f - t) * (1.0f - t);  // fast at first, then settling
  gameObject().setLocalScale(lerp(scaleFrom, scaleTo, grow));
  if (!sprite_) return;
  if (!frames.empty()) {
    // At t = 1 the product equals the frame count, so it is clamped to the last index; with 4
    // frames, t = 0.5 shows frame 2.
    size_t i = std::min(frames.size() - 1, static_cast<size_t>(t * static_cast<float>(frames.size())));
    sprite_->setSprite(frames[i]);
  }
  float f = t <= fadeStart ? 0.0f : (t - fadeStart) / std::max(1e-3f, 1.0f - fadeStart);
  sprite_->color = base_.withAlpha(base_.a * lerpf(alphaFrom, alphaTo, f));
}

void SpriteEffect::Update() {
  age_ += world().time().deltaTime;
  GameObject& o = gameObject();
  o.setLocalRotation(o.localRotation() + spin * world().time().deltaTime);
  apply();
  if (destroyAtEnd && age_ >= lifetime) {
    if (auto* pool = world().service<ObjectPool>())
      pool->release(&o);
    else
      world().destroy(&o);
  }
}

}  // namespace ink
