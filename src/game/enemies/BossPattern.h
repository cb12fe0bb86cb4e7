#pragma once
// `BossPattern`: what makes a boss family fight its way, behind one interface;
// one object per family (1 and 2, 3, 4, 5 and 6), picked by the type's row.
// The routines themselves are the boss's own (`EnemyController::AllBoss12`,
// `AllBoss3`, `AllBoss4`, `AllBoss56` and their event handlers); a pattern
// says which of them runs when.
#include <string>

#include "game/enemies/EnemyTypeDef.h"

namespace game {

class EnemyController;

class BossPattern {
 public:
  virtual ~BossPattern() = default;
  // Each frame while the boss has a target and lives.
  virtual void update(EnemyController& boss) const = 0;
  // A named event of one of its animations.
  virtual void onEvent(EnemyController& boss, const std::string& animation, const std::string& name) const = 0;
  // One of its one-shot animations completed.
  virtual void onComplete(EnemyController&, const std::string&) const {}
  // Whether a blow hurts it now.
  virtual bool canBeHurt(const EnemyController&) const { return true; }
  // It has just died: its own sound and whatever it must stop.
  virtual void onDeath(EnemyController& boss) const;
};

// The pattern of a family; nullptr for BossFamily::None.
const BossPattern* bossPattern(BossFamily family);

}  // namespace game
