#pragma once
// `LoadingController`: the loading screen's timer, 5.5 s and then the stage; it
// fills the progress bar over the same time.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/state/ClipBar.h"

namespace game {

class LoadingController : public ink::Behaviour {
 public:
  static constexpr float kSeconds = 5.5f;  // s of game time on the loading screen
  ink::CompRef<ClipBar> progress;          // x from -1 (empty) to 0 (full)

  void Start() override;
  void Update() override;
  ink::Routine LoadingGame();
  const char* typeName() const override { return "LoadingController"; }

 private:
  float elapsed_ = 0;  // s of game time since the first frame
};

}  // namespace game
