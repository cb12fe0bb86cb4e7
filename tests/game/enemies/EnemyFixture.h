#pragma once
// A small arena for enemy tests: a ground tagged "Platform" with its top at y = -3.2, stage
// edges tagged "TheEnd", an optional fighter (tag "Player" with a PlayerController) and the
// game's enemy, drop and effect templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Modules.h"
#include "game/enemies/EnemyController.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EnemyArenaScene.h"
#include "game/state/GameManager.h"

namespace game::testing {

constexpr float kFloor = -3.2f;

class Arena : public ::testing::Test {
 protected:
  Arena() {
    GameManager::ResetToInitialValues();
    registerEffectTemplates(engine.templates);
    installFighter(engine);
    installEnemies(engine);
    installCompanions(engine);
    registerEnemyArena(engine);
    ink::GameObject& ground = engine.world.create("Ground");
    ground.setTag("Platform");
    ground.setPosition({0, kFloor - 0.5f, 0});
    ground.AddComponent<ink::BoxCollider2D>(ink::Vec2{200, 1});
    for (float x : {-6.0f, 20.0f}) {
      ink::GameObject& edge = engine.world.create("Edge");
      edge.setTag("TheEnd");
      edge.setPosition({x, 0, 0});
      edge.AddComponent<ink::BoxCollider2D>(ink::Vec2{0.5f, 20});
    }
  }
  ~Arena() override {
    engine.world.shutdown();
    GameManager::ResetToInitialValues();
  }

  ink::GameObject& fighter(float x) { return CreateFighter(engine.world, {x, kFloor + 0.01f, 0}); }
  // An enemy of `type` standing on the floor at x, listed as the spawner lists it.
  EnemyController& enemy(int type, float x) {
    ink::GameObject* o = engine.templates.instantiate("Enemy/" + std::to_string(type), {x, kFloor + 0.01f, 0});
    EXPECT_NE(o, nullptr);
    GameManager::AllEnemy.emplace_back(o);
    return *o->GetComponent<EnemyController>();
  }
  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) engine.step();
  }
  // Steps until pred holds (at most `seconds`); true when it did.
  template <class Pred>
  bool runUntil(Pred pred, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0f); i < n; ++i) {
      if (pred()) return true;
      engine.step();
    }
    return pred();
  }
  int countTag(const std::string& tag) { return static_cast<int>(engine.world.findAllWithTag(tag).size()); }
  int countNamed(const std::string& name) {
    int n = 0;
    for (ink::GameObject* o : engine.world.allObjects(false)) n += o->name() == name;
    return n;
  }
  static std::string animOf(EnemyController& e) { return e.currentAnimation(); }

  ink::Engine engine;
};

}  // namespace game::testing
