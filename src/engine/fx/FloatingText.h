#pragma once
#include "engine/core/Component.h"

namespace ink {

class TextMesh;

// Floating damage numbers and pickups' "+50": rise, pop, fade, then destroy their object.
class FloatingText : public Component {
 public:
  static constexpr float kPeakScale = 1.35f;  // its scale at the top of the pop
  float rise = 1.2f;                          // world units over its life
  float lifetime = 0.8f;                      // seconds
  void Start() override;
  // Pops again and lives a whole lifetime more from now (a number that grows); its rise goes
  // on as it was, so it never catches up with a number that started later above it.
  void restart() { shown_ = 0.0f; }
  // Moves its whole path up (world units), to make room for a newer one under it.
  void lift(float dy);
  void Update() override;
  const char* typeName() const override { return "FloatingText"; }

 private:
  float age_ = 0.0f;    // seconds since it appeared: the rise
  float shown_ = 0.0f;  // seconds since it appeared or last restarted: the pop, fade and end
  float startY_ = 0.0f;
  TextMesh* text_ = nullptr;
};

}  // namespace ink
