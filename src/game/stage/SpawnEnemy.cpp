/*
 * Drives a stage's enemies through delayed calls that re-arm themselves. In the ordinary stages
 * InstanceEnemy checks at intervals whether the field is empty and then starts SinhCon, which
 * spawns one wave enemy by enemy and moves countWave on at its end. Update declares the win from
 * countWave, the enemy list and the boss flag. Spawned enemies pass through enlist, which lists
 * them for the emptiness check and ties their death to OnDeath, where kills become experience and
 * levels.
 */
#include "game/stage/SpawnEnemy.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

// Experience per kill and reinforcements per batch, by tens of stages (1-10,
// 11-20, ...).
struct DecadeSetting {
  int increaseExp;
  int randomEnemy;
};
constexpr DecadeSetting kDecades[6] = {{10, 3}, {15, 4}, {20, 3}, {40, 5}, {70, 5}, {100, 6}};

constexpr float kFirstRelease = 2.0f;    // s from the first frame to the first release check
constexpr float kReinforcement = 10.0f;  // s between boss-stage reinforcement checks
constexpr ink::Vec3 kPreloadAt{0.0f, -2.05f, 0.0f};

std::string templateOf(int id) { return "Enemy/" + std::to_string(id); }

}  // namespace

// A stage outside the table has 0 waves, which keeps callers from indexing Sinh with it.
int SpawnEnemy::waveCountOf(int stage) {
  if (stage < 1 || stage > GameManager::kStageCount) return 0;
  return static_cast<int>(GameManager::Sinh[static_cast<size_t>(stage - 1)].size());
}

// An empty list also counts as all dead, so the first wave needs no special case.
bool SpawnEnemy::checkListEnemyDie() const {
  return std::none_of(GameManager::AllEnemy.begin(), GameManager::AllEnemy.end(),
                      [](const ink::ObjectRef& r) { return r.alive(); });
}

void SpawnEnemy::Start() {
  pool = world().service<ink::ObjectPool>();
  crrStage = GameManager::stage;
  // Shows the experience carried over: 30 of a needed 120 moves the bar by 0.25. The table is
  // indexed by level - 1, so levels start at 1.
  if (GameManager::levelPlayer <= GameManager::kMaxPlayerLevel - 1 && ExpOfPlayer)
    ExpOfPlayer->addX(static_cast<float>(GameManager::ExpEnemyDie) /
                      static_cast<float>(GameManager::ExpMaxlevelPlayer[GameManager::levelPlayer - 1]));
  if (crrStage > GameManager::kStageCount) {
    if (crrStage == GameManager::kStageCount + 1)
      Invoke("InstanceEnemyEndless", kFirstRelease, [this] { InstanceEnemyEndless(); });
    return;
  }
  if (crrStage < 1) return;
  checkIndexEnemy();
  if (GameManager::Tutorial >= 2) Invoke("InstanceEnemy", kFirstRelease, [this] { InstanceEnemy(); });
  // Stage 10 gives row 0 and stage 11 row 1, that is 15 experience per kill and batches of 4.
  const DecadeSetting& d = kDecades[(crrStage - 1) / 10];
  increaseExp = d.increaseExp;
  randomEnemy = d.randomEnemy;
  // With waves still to come, this first call spawns nothing and just arms the repeat.
  if (crrStage % 10 == 0) SinhConBoss();
}

void SpawnEnemy::checkIndexEnemy() {
  // Every type of the stage is built once now, so that spawning during play
  // reuses them.
  listTam.clear();
  if (!pool) return;
  for (const auto& wave : GameManager::Sinh[static_cast<size_t>(crrStage - 1)])
    for (int id : wave) {
      IndexEnemy = id;
      if (std::find(listTam.begin(), listTam.end(), id) != listTam.end()) continue;
      // Despawned at once: the aim is only to leave a built object in the pool.
      if (ink::GameObject* e = pool->spawn(templateOf(id), kPreloadAt)) pool->despawn(e);
      listTam.push_back(id);
    }
}

void SpawnEnemy::Update() {
  if (crrStage < 1 || crrStage > GameManager::kStageCount) return;
  // A dead boss wins even while others live, but only after the last wave is out. checkWin keeps
  // this to one declaration.
  if ((checkListEnemyDie() || GameManager::isBossDeath) && !checkWin && countWave == waveCountOf(crrStage))
    CheckWinStage();
}

void SpawnEnemy::CheckWinStage() {
  checkWin = true;
  GameManager::isWin = true;
  world().time().timeScale = 0.5f;
  if (_GamePlay) _GamePlay->Win();
}

void SpawnEnemy::InstanceEnemy() {
  if (countWave >= waveCountOf(crrStage) || checkWin) return;
  // Re-armed before the field is checked, so a wave held back by a survivor is tried again 6.5 s
  // later. The return above is what ends the chain.
  Invoke("InstanceEnemy", kReleaseCheck, [this] { InstanceEnemy(); });
  if (checkListEnemyDie()) SinhCon();
}

void SpawnEnemy::SinhCon() {
  const int waves = waveCountOf(crrStage);
  if (countWave >= waves) return;  // a second chain that ran past the last wave ends here
  const auto& wave = GameManager::Sinh[static_cast<size_t>(crrStage - 1)][static_cast<size_t>(countWave)];
  const int id = wave[static_cast<size_t>(countEnemyofTurn)];
  Enemy = id;
  if (id == 27) {
    PosInstance = {18.0f, -2.0f, 0.0f};
  } else if (id != 29) {  // boss 29 comes where the enemy before it came
    float x = static_cast<float>(world().random().range(-5, 18));
    // Ids from 26 up, apart from 27 and 29, appear at -1.0 and the lower ids at -1.8.
    PosInstance = {x, id >= 26 ? -1.0f : -1.8f, 0.0f};
  }
  if (pool) enlist(pool->spawn(templateOf(id), PosInstance));
  countEnemyofTurn += 1;
  if (countEnemyofTurn < static_cast<int>(wave.size())) {
    Invoke("SinhCon", kSpawnGap, [this] { SinhCon(); });
  } else {
    // Raised only after the wave's last enemy is listed, so Update cannot declare the win between
    // two spawns of the final wave.
    countWave += 1;
    countEnemyofTurn = 0;
  }
}

void SpawnEnemy::SinhConBoss() {
  if (Player && Player->PlayerisDeath) return;  // no more reinforcements in this stage
  if (!checkWin && countWave >= waveCountOf(crrStage)) SinhconBoss1();
  Invoke("SinhConBoss", kReinforcement, [this] { SinhConBoss(); });
}

void SpawnEnemy::SinhconBoss1() {
  // Shares its counter with the endless mode, which runs in another stage. A batch of 5 takes 0.8
  // s, then the counter returns to 0.
  countTurnEndless += 1;
  Enemy = world().random().range(0, 24);
  float x = static_cast<float>(world().random().range(-5, 18));
  enlist(instantiateNew(Enemy, {x, -1.8f, 0.0f}));
  if (countTurnEndless < randomEnemy)
    Invoke("SinhconBoss1", kSpawnGap, [this] { SinhconBoss1(); });
  else
    countTurnEndless = 0;
}

ink::GameObject* SpawnEnemy::instantiateNew(int id, ink::Vec3 position) {
  ink::Templates* templates = world().service<ink::Templates>();
  return templates ? templates->instantiate(templateOf(id), position) : nullptr;
}

// Returns null for a null object or one without an EnemyController. The latter is still listed, so
// it holds back the next wave while it lives.
EnemyController* SpawnEnemy::enlist(ink::GameObject* obj) {
  if (!obj) return nullptr;
  auto* enemy = obj->GetComponent<EnemyController>();
  if (subscriptions_.size() >= sweepAt_) {
    // A destroyed enemy took its event along: only its entry is left to drop.
    std::erase_if(subscriptions_, [this](const auto& entry) { return !world().alive(entry.first); });
    // The limit follows what survives the sweep: 40 entries left give 80, 10 left give 64. This
    // keeps full passes over the map rare.
    sweepAt_ = std::max<size_t>(64, 2 * subscriptions_.size());
  }
  // Without this check a pooled enemy would be subscribed again on each reuse, and its one death
  // counted several times.
  if (enemy && !subscriptions_.count(obj->id())) {
    ink::CompRef<SpawnEnemy> self(this);
    subscriptions_[obj->id()] = enemy->EnemyKilled.subscribe([self](EnemyController& e) {
      // The reference is tested because an enemy's event can fire after the spawner is gone.
      if (self) self->OnDeath(&e);
    });
  }
  GameManager::AllEnemy.emplace_back(obj);
  return enemy;
}

// The sender is not used, so a null one is accepted.
void SpawnEnemy::OnDeath(EnemyController*) {
  GameManager::numberKill += 1;
  GameManager::Key_numberkill += 1;
  const int level = GameManager::levelPlayer;
  // At the top level kills still count, but no experience is added and the table is not read.
  if (level >= GameManager::kMaxPlayerLevel) return;
  const int need = GameManager::ExpMaxlevelPlayer[static_cast<size_t>(level - 1)];
  GameManager::ExpEnemyDie += increaseExp;
  if (ExpOfPlayer) ExpOfPlayer->addX(static_cast<float>(increaseExp) / static_cast<float>(need));
  // With 100 needed, 95 + 10 reaches 105, and the next level starts from 0. One kill therefore
  // gives one level at most.
  if (GameManager::ExpEnemyDie >= need) {
    GameManager::ExpEnemyDie = 0;  // the surplus is dropped
    if (ExpOfPlayer) ExpOfPlayer->setX(-1.0f);
    GameManager::levelPlayer += 1;
    if (Player) Player->countDownBlood();
  }
}

}  // namespace game
