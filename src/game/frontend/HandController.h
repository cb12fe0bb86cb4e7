#pragma once
// `HandController`: a tutorial's pointing hand that bobs up and down in real
// time, so it keeps moving while the game is paused.
#include "engine/core/Behaviour.h"

namespace game {

class HandController : public ink::Behaviour {
 public:
  int type = 0;                             // 1: placed in a scene, bobs by itself; otherwise told where by Move
  static constexpr float kDrop = 0.3f;      // how far below its place a type-1 hand bobs
  static constexpr float kHalfTrip = 0.5f;  // s each way

  void OnEnable() override;
  void Move(float posY);  // bob between here and posY
  const char* typeName() const override { return "HandController"; }

 private:
  bool placed_ = false;  // restY_ is known
  float restY_ = 0;      // where a type-1 hand was placed, so a re-shown hand bobs from there
};

}  // namespace game
