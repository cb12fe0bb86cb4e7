#pragma once
// The fighter's stage with enemies and the weapons' shots: enemies placed next
// to the fighter, shots counted by template name.
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Projectile.h"

namespace game::testing {

class WeaponTest : public FighterTest {
 public:
  void SetUp() override {
    FighterTest::SetUp();
    installEnemies(e);
    installCompanions(e);
  }
  // A regular enemy next to the fighter that takes every blow without dying.
  EnemyController& enemyAt(float dx, float dy = 0) {
    ink::GameObject* o = e.templates.instantiate("Enemy/0", player->position() + ink::Vec3{dx, dy, 0});
    GameManager::AllEnemy.emplace_back(o);
    enemies.push_back(o->GetComponent<EnemyController>());
    offsets.push_back({dx, dy, 0});
    return *enemies.back();
  }
  // After the enemies' first frame: full health and back on their spots.
  void ready() {
    e.step();
    for (EnemyController* en : enemies) en->HealthMaxEnemy = en->localHealthEnemy = kFull;
    putBack();
  }
  // Puts the enemies back where they were placed (blows knock them about).
  void putBack() {
    for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->gameObject().setPosition(player->position() + offsets[i]);
  }
  float lost(size_t i) const { return kFull - enemies[i]->HealthMaxEnemy; }
  // An empty stage again, for the next case of a table.
  void clear() {
    if (!e.world.hasScene("Empty")) e.world.registerScene("Empty", [](ink::World&) {});
    e.world.loadSceneNow("Empty");
    GameManager::AllEnemy.clear();
    GameManager::AllBoom.clear();
    enemies.clear();
    offsets.clear();
  }
  static constexpr float kFull = 1e7f;  // exact in float for whole damages
  void face(bool right) {
    pc->isright = right;
    player->setLocalScale({right ? 1.0f : -1.0f, 1});
  }
  std::vector<ink::GameObject*> shots(const std::string& templ) {
    std::vector<ink::GameObject*> out;
    for (ink::GameObject* o : e.world.allObjects(false))
      if (o->templateName() == templ) out.push_back(o);
    return out;
  }
  std::vector<EnemyController*> enemies;
  std::vector<ink::Vec3> offsets;
};

}  // namespace game::testing
