#pragma once
// `TinkerController`: the fairy's flight beside the fighter. It catches up along x and drifts to and
// fro across the fighter; its height is never changed here.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TinkerController : public ink::Behaviour {
 public:
  static constexpr float kFollowFrom = 1.5f;   // units: farther from the fighter, it catches up
  static constexpr float kSpeed = 1.5f;        // units / s, catching up
  static constexpr float kDriftLeg = 3.0f;     // s per drift leg
  static constexpr float kDriftOffset = 1.5f;  // units beyond the fighter where a leg ends

  ink::ObjectRef Player;        // the fighter followed
  float distance = 0;           // units, horizontal distance to the fighter
  bool isMove = false;          // a drift leg runs
  ink::TweenHandle _tweenMove;  // the current drift leg

  void FlipMove();
  void Update() override;
  const char* typeName() const override { return "TinkerController"; }

 private:
};

}  // namespace game
