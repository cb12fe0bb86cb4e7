#pragma once
// `SplashLoading`: the splash screen's timer, two seconds and then the main
// menu. A stage asked for on the command line goes straight to it instead.
#include "engine/core/Behaviour.h"

namespace game {

class SplashLoading : public ink::Behaviour {
 public:
  static constexpr float kSeconds = 2.0f;  // s of game time on the splash

  void Awake() override;
  void Start() override;
  ink::Routine LoadingGame();
  const char* typeName() const override { return "SplashLoading"; }
};

}  // namespace game
