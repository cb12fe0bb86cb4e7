#pragma once
// `FrogController`: a frog crossing the background, 20 units in 54 s, again and again from where it
// started.
#include "engine/core/Behaviour.h"

namespace game {

class FrogController : public ink::Behaviour {
 public:
  static constexpr float kCross = 20.0f;     // units per crossing
  static constexpr float kCrossing = 54.0f;  // s per crossing

  void Start() override;
  const char* typeName() const override { return "FrogController"; }
};

}  // namespace game
