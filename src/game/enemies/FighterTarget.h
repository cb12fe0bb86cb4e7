#pragma once
// `FighterTarget`: what the enemies, their shots and bombs need of the fighter
// they fight: to hurt it and to fling it. The player's fighter is one; the
// enemies see no more of it, so they stand below the fighter's folder.
#include "engine/core/Behaviour.h"

namespace game {

class FighterTarget : public ink::Behaviour {
 public:
  // An enemy blow, arrow, bullet, beam or bomb.
  virtual void Hit_Enemy(int damage) = 0;
  // A boss's fling starts (true) or ends (false); while flung the fighter
  // cannot act.
  virtual void setFlung(bool flung) = 0;
};

}  // namespace game
