#pragma once
// `SpawnEnemy`: releases the stage's waves from the wave table one at a time,
// adds the boss stages' reinforcements, runs the endless mode (stage 61), turns
// kills into experience and levels, and declares the win to the stage
// controller.
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"
#include "game/state/ClipBar.h"

namespace ink {
class ObjectPool;
}

namespace game {

class EnemyController;
class GamePlayController;
class PlayerController;

class SpawnEnemy : public ink::Behaviour {
 public:
  static constexpr float kReleaseCheck = 6.5f;  // s between release checks
  static constexpr float kSpawnGap = 0.2f;      // s between two enemies of a wave or batch

  ink::CompRef<ClipBar> ExpOfPlayer;           // the fighter's experience bar, x from -1 (empty)
  int EnemyEndless = 1;                        // size of the next endless batch
  int countEnemyofTurn = 0;                    // index of the next enemy within the wave being spawned
  int countTurnEndless = 0;                    // spawned so far in the current endless or reinforcement batch
  int Enemy = 0;                               // type id being spawned
  int countWave = 0;                           // waves released so far; also the next wave's index
  int randomEnemy = 0;                         // size of a boss-stage reinforcement batch
  float tangMau = 1;                           // endless: health multiplier of new ordinary enemies
  int a = 0;                                   // endless: bosses of the current cycle so far, 0..5
  int increaseExp = 0;                         // experience per kill
  int crrStage = 0;                            // GameManager::stage at the first frame
  bool checkWin = false;                       // the win has been declared
  ink::Vec3 PosInstance;                       // position of the next spawn
  ink::CompRef<GamePlayController> _GamePlay;  // the stage controller
  ink::CompRef<PlayerController> Player;       // the fighter
  ink::ObjectPool* pool = nullptr;             // the engine's pool (the object's own pool)
  int IndexEnemy = 0;                          // working id while pre-loading
  std::vector<int> listTam;                    // ids already pre-loaded

  void Start() override;
  void Update() override;

  bool checkListEnemyDie() const;  // AllEnemy holds no live enemy
  void InstanceEnemy();
  void SinhCon();
  void SinhConBoss();
  void SinhconBoss1();
  void InstanceEnemyEndless();
  void SinhConEndless();
  void InstanceBossEndless(int idBoss, float hs);
  void OnDeath(EnemyController* sender);  // the kill accounting of one death
  void CheckWinStage();

  const char* typeName() const override { return "SpawnEnemy"; }
  // Enemies whose deaths are counted here: the live and pooled ones, and destroyed ones
  // not yet swept (at most as many again).
  size_t trackedEnemies() const { return subscriptions_.size(); }

 private:
  static int waveCountOf(int stage);
  void checkIndexEnemy();
  // Adds a new enemy to the stage: kill accounting subscribed once, listed in
  // AllEnemy.
  EnemyController* enlist(ink::GameObject* enemy);
  ink::GameObject* instantiateNew(int id, ink::Vec3 position);
  void endlessTierStep();
  // Enemies whose EnemyKilled is counted here. A pooled enemy comes back as the
  // same object, so it is subscribed once for all its lives; the endless mode's
  // new instances are destroyed after death, and their entries swept out.
  std::unordered_map<ink::ObjectId, ink::SubscriptionId> subscriptions_;
  size_t sweepAt_ = 64;  // entries; at this size the destroyed enemies' entries are dropped
};

}  // namespace game
