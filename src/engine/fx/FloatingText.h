#pragma once
#include "engine/core/Component.h"

namespace ink {

class TextMesh;

// Floating damage numbers and pickups' "+50": rise, pop, fade, then destroy their object.
class FloatingText : public Component {
 public:
  float rise = 1.2f;      // world units over its life
  float lifetime = 0.8f;  // seconds
  void Start() override;
  void Update() override;
  const char* typeName() const override { return "FloatingText"; }

 private:
  float age_ = 0.0f;
  float startY_ = 0.0f;
  float baseAlpha_ = 1.0f;
  TextMesh* text_ = nullptr;
};

}  // namespace ink
