#pragma once
// `FighterStage`: what the fighter asks of the stage it fights in. The stage
// controller is one; the fighter sees no more of it, so it stands below the
// stage's folder.
#include "engine/core/Behaviour.h"

namespace game {

class PlayerController;

class FighterStage : public ink::Behaviour {
 public:
  // The fighter's first frame: the stage keeps it (to revive it later).
  virtual void fighterReady(PlayerController& fighter) = 0;
  virtual void Lose() = 0;         // its health ran out
  virtual void Reborn() = 0;       // the revive video paid out: the stage revives it
  virtual void DestroyLose() = 0;  // it was revived: the lose panel goes
  virtual void SinhStage1() = 0;   // the tutorial's attack step was pressed: the first wave comes
};

}  // namespace game
