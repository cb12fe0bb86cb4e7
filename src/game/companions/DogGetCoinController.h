#pragma once
// `DogGetCoinController`: the coin dog. It follows the fighter, paces to and fro beside it, and runs
// to coins lying within 10 units to collect them at its own value per coin.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class DogGetCoinController : public ink::Behaviour {
 public:
  static constexpr float kFollowFrom = 1.0f;  // units: farther from the fighter, it catches up
  static constexpr float kSpeed = 2.0f;       // units / s, catching up and chasing
  static constexpr float kSeekRange = 10.0f;  // units (horizontal) to a coin worth chasing
  static constexpr float kPaceLeg = 1.5f;     // s per pacing leg
  static constexpr float kPaceOffset = 1.0f;  // units beyond the fighter where a leg ends

  ink::ObjectRef Player;             // the fighter followed
  float distance = 0;                // units, horizontal distance to the fighter
  float distance1 = 0;               // units, horizontal distance to the coin last measured
  bool isGetCoin = false;            // chasing a coin
  ink::ObjectRef _target;            // the coin chased; null when none
  std::vector<ink::ObjectRef> Coin;  // objects tagged "Coin" at the last search
  int increaseCoin = 15;             // coins each collected coin is worth
  ink::TweenHandle _tweenMove;       // the current pacing leg
  bool isMove = false;               // a pacing leg runs

  // Per-coin value by stage: 1-20 15, 21-30 25, 31-40 30, 41-50 50, above 80.
  static int coinValueFor(int stage);

  void FindTarget();
  void FlipMove();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(ink::GameObject& other) override;
  const char* typeName() const override { return "DogGetCoinController"; }

 private:
  void setAnim(const char* name);
};

}  // namespace game
