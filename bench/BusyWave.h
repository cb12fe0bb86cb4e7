#pragma once
// A busy wave on a bare stage: the fighter mid-combo among enemies of every regular type, coins
// flying to the counter and arrows in the air, after five seconds of fighting.
#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Renderer.h"
#include "game/Modules.h"
#include "game/companions/GoldController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/scenes/EffectTemplates.h"
#include "game/state/GameManager.h"

namespace ink::bench {

using game::GameManager;

constexpr float kFloor = -3.2f;

struct BusyWave {
  Engine engine;
  int enemies;
  game::PlayerController* fighter = nullptr;

  explicit BusyWave(int enemyCount = 28) : enemies(enemyCount) {
    GameManager::ResetToInitialValues();
    GameManager::stage = 20;
    GameManager::map = 2;
    game::registerEffectTemplates(engine.templates);
    game::installFighter(engine);
    game::installEnemies(engine);
    game::installCompanions(engine);
    GameObject& ground = engine.world.create("Ground");
    ground.setTag("Platform");
    ground.setPosition({6, kFloor - 0.5f, 0});
    ground.AddComponent<BoxCollider2D>(Vec2{60, 1});
    GameObject& hud = engine.world.create("HUD");
    hud.AddComponent<ScreenSpace>();
    GameObject& counter = engine.world.create("TotalGold", &hud);
    counter.setTag("TotalGold");
    counter.setLocalPosition({-560, 320, 0});
    fighter = game::CreateFighter(engine.world, {4, kFloor + 0.01f, 0}).GetComponent<game::PlayerController>();
    // Every regular type, on both sides, some already in reach.
    for (int i = 0; i < enemies; ++i) {
      const float x = 4.0f + (i % 2 ? 1.0f : -1.0f) * (0.8f + 0.45f * static_cast<float>(i));
      GameObject* o = engine.templates.instantiate("Enemy/" + std::to_string(i % 25), {x, kFloor + 0.01f, 0});
      GameManager::AllEnemy.emplace_back(o);
    }
    // Five seconds of fighting, so coins, arrows and effects reach their steady numbers.
    for (int i = 0; i < 300; ++i) {
      if (i % 20 == 0) keepBusy();
      engine.step();
    }
  }
  // Nobody dies, the fighter keeps tapping, coins and arrows keep coming.
  void keepBusy() {
    fighter->HealthMaxPlayer = 1e9f;
    for (game::EnemyController* e : engine.world.findObjectsOfType<game::EnemyController>()) e->HealthMaxEnemy = 1e12f;
    fighter->OnclickAttack();
    for (int i = 0; i < 6; ++i) {
      GameObject* c = engine.templates.instantiate("Item/Coin", {2.0f + i, kFloor + 0.5f, 0});
      if (i % 2) {
        auto* g = c->GetComponent<game::GoldController>();
        g->isMagnet = true;
        g->_value = 20;
      }
    }
    for (int i = 0; i < 3; ++i)
      if (GameObject* a = engine.templates.instantiate(game::kArrowTemplate, {12.0f + i, kFloor + 1.2f, 0}))
        if (auto* rb = a->GetComponent<Rigidbody2D>()) rb->AddForce({-400, 0});
  }
};

}  // namespace ink::bench
