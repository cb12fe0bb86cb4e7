#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ink {

class SpriteRenderer;

// A short-lived sprite effect (sparks, splashes, bursts, rings): over its lifetime it steps
// through its frames, grows, turns and fades, then releases its object (back to its pool, or
// destroyed). Runs on game time. Despawned, it gives the sprite back its colour.
class SpriteEffect : public Component {
 public:
  std::vector<std::string> frames;  // sprite names shown in turn; empty = keep the sprite
  float lifetime = 0.4f;            // seconds
  Vec2 scaleFrom{1, 1}, scaleTo{1, 1};
  float alphaFrom = 1.0f, alphaTo = 0.0f;
  float fadeStart = 0.5f;    // fraction of the life after which the fade begins
  float spin = 0.0f;         // degrees / s
  bool destroyAtEnd = true;  // release the object at the end of its life

  void OnEnable() override;
  void OnDespawn() override;
  void Update() override;
  float age() const { return age_; }
  const char* typeName() const override { return "SpriteEffect"; }

 private:
  void apply();
  float age_ = 0.0f;
  SpriteRenderer* sprite_ = nullptr;
  Color base_ = Color::white();
};

}  // namespace ink
