// EnemyController: the bosses' per-frame routines, one per family. Until the families get
// their own patterns, a boss stands in its index-0 animation and, in range, plays its main
// attack in a loop (the single-attack rule); the "attack" events of that animation strike.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
using BossRoutine = void (EnemyController::*)();
// Boss ids 25..30 -> their family's routine.
constexpr BossRoutine kBossRoutines[] = {&EnemyController::AllBoss12, &EnemyController::AllBoss12,
                                         &EnemyController::AllBoss3,  &EnemyController::AllBoss4,
                                         &EnemyController::AllBoss56, &EnemyController::AllBoss56};
}  // namespace

void EnemyController::runBoss() {
  const int family = typeOfEnemy - (kLastRegular + 1);
  if (family >= 0 && family < static_cast<int>(std::size(kBossRoutines))) (this->*kBossRoutines[family])();
}

void EnemyController::AllBoss12() { interimBossPattern(); }
void EnemyController::AllBoss3() { interimBossPattern(); }
void EnemyController::AllBoss4() { interimBossPattern(); }
void EnemyController::AllBoss56() { interimBossPattern(); }

void EnemyController::interimBossPattern() {
  if (!isattack) {
    faceTarget();
    SetAnim(anim(0), true);
  }
  if (distance < distanceAttack && _target) {
    isattack = true;
    faceTarget();
    SetAnim(anim(1), true);
  } else if (distance > distanceAttack) {
    isattack = false;
  }
}

void EnemyController::bossEvent(const std::string& name) {
  // Every blow event of the main attack ("attack", "attack 1", "attack 2") strikes in range.
  if (name.rfind("attack", 0) != 0) return;
  if (distance < distanceAttack)
    if (PlayerController* pc = targetController()) pc->Hit_Enemy(damageEnemy);
}

}  // namespace game
