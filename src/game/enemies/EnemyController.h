#pragma once
// `EnemyController`: every enemy of "GamePlay", the 25 regular types and the 6 bosses; the
// type id `typeOfEnemy` (0..30) picks the row of every table.
//
// Shared contract: the members below are used by the spawner, the fighter's moves, the
// clone, projectiles and bombs. Their owner (enemies/) may add members freely but keeps
// these names and meanings.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

class EnemyController : public ink::Behaviour {
 public:
  int typeOfEnemy = 0;          // 0..24 regular, 25..30 bosses; set on the template
  float HealthMaxEnemy = 0;     // CURRENT health
  float localHealthEnemy = 0;   // full health, the bar's scale
  int damageEnemy = 0;          // damage of one blow to the fighter
  bool isdeath = false;         // dead

  // Raised once at death with the enemy as sender.
  ink::Event<EnemyController&> EnemyKilled;

  // A hit: raw damage before GameManager::hesotangdame; a = knock-down; wayDeath 0 strong
  // ragdoll, 1 light ragdoll, 2 blast ragdoll.
  void Hit_Player(int damage, bool a, int wayDeath) {
    (void)damage;
    (void)a;
    (void)wayDeath;
  }

  const char* typeName() const override { return "EnemyController"; }
};

}  // namespace game
