#pragma once
// The last normal stage (60) started as `inkblade --stage 60 --autoplay` starts it: the real
// scene with its backgrounds, weather and HUD, the bot fighting, until the first wave has all
// walked on. From then on nobody dies (health topped up each step), so every frame is a full
// wave: the fighter mid-combo, enemy skeletons, blood, sparks and damage numbers.
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/ObjectRef.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/stage/StageLaunch.h"
#include "game/state/GameManager.h"

namespace ink::bench {

class FullWave {
 public:
  static constexpr int kStage = 60;
  static constexpr float kFighterHealth = 1e9f;  // full bar, never emptied
  static constexpr double kSettleSeconds = 3.0;  // game s after the wave is out, for it to close in

  explicit FullWave(uint64_t seed = 7) {
    ::game::GameManager::ResetToInitialValues();
    EngineConfig config;
    config.headless = true;
    config.seed = seed;
    engine = std::make_unique<Engine>(config);
    const GameHooks hooks = ::game::hooks();
    hooks.install(*engine);
    // What `--stage 60` leaves for the splash.
    auto& launch = engine->own(std::make_unique<::game::StageLaunch>(kStage, false, -1));
    engine->world.setService<::game::StageLaunch>(&launch);
    engine->world.loadSceneNow(hooks.firstScene);
    std::string error;
    for (int i = 0; i < 3 && engine->world.activeScene() != "GamePlay"; ++i) engine->step();
    if (!engine->registry.set(engine->world, "Autoplay.enabled", "1", error)) error_ = error;
    // The first wave out, then a moment for it to reach the fighter.
    for (int i = 0; i < 60 * 60 && !waveOut(); ++i) step();
    if (!waveOut()) error_ = "the first wave of stage 60 did not come out";
    for (int i = 0; i < static_cast<int>(60 * kSettleSeconds); ++i) step();
    if (fighterDead()) error_ = "the fighter died";
  }

  // Enemies are kept alive until this is cleared (the fighter always is).
  bool keepEnemiesAlive = true;

  // One logic step with everybody kept alive.
  void step() {
    keepAlive();
    engine->step();
  }

  int enemiesAlive() const {
    int n = 0;
    for (const ObjectRef& r : ::game::GameManager::AllEnemy)
      if (GameObject* o = r.get())
        if (auto* e = o->GetComponent<::game::EnemyController>(); e && !e->isdeath) ++n;
    return n;
  }
  const std::string& error() const { return error_; }
  bool fighterDead() {
    auto* p = engine->world.findObjectOfType<::game::PlayerController>();
    return !p || p->PlayerisDeath;
  }

  std::unique_ptr<Engine> engine;

 private:
  bool waveOut() {
    auto* s = engine->world.findObjectOfType<::game::SpawnEnemy>();
    return s && s->countWave >= 1 && s->countEnemyofTurn == 0;
  }
  void keepAlive() {
    // Stage 60 hits a level-1 fighter harder than its whole health within one step.
    if (auto* p = engine->world.findObjectOfType<::game::PlayerController>(); p && !p->PlayerisDeath) {
      p->healthLocal = kFighterHealth;
      p->HealthMaxPlayer = kFighterHealth;
    }
    if (!keepEnemiesAlive) return;
    for (const ObjectRef& r : ::game::GameManager::AllEnemy)
      if (GameObject* o = r.get())
        if (auto* e = o->GetComponent<::game::EnemyController>(); e && !e->isdeath && e->localHealthEnemy > 0)
          e->HealthMaxEnemy = e->localHealthEnemy;
  }
  std::string error_;
};

}  // namespace ink::bench
