// What scripts reach of the enemy side, on the review arena: fields by instance, operations on
// every instance, the drop templates' fields.
#include <sstream>

#include "engine/script/ScriptRunner.h"
#include "game/enemies/EnemyFixture.h"

namespace game::testing {
namespace {

using EnemyScript = Arena;

TEST_F(EnemyScript, FieldsAndOperationsByName) {
  std::ostringstream out;
  ink::ScriptRunner runner({engine.world, engine.registry, &engine.touch, [this] { engine.step(); }, {}}, out);
  GameManager::stage = 41;
  const char* script = R"(scene EnemyArena
call EnemyArena.spawn 0 3
call EnemyArena.spawn 15 6
call EnemyArena.spawn 25 9
frames 2
expect EnemyController[0].damageEnemy == 328
expect EnemyController[1].damageEnemy == 0
expect EnemyController[2].damageEnemy == 2460
expect EnemyController[0].ClipHealthEnemy == 1
call EnemyController[0].Hit_Player 100000 false 0
expect EnemyController[0].ClipHealthEnemy < 1
call EnemyController[*].Hit_Player 100000000 true 2
expect EnemyController[0].isdeath == true
expect EnemyController[2].isdeath == true
frames 1
call EnemyController[1].applyDropRoll 0
waitgame 0.5
expect count:tag:Coin >= 1
expect GoldController[0].isMagnet == false
)";
  EXPECT_EQ(runner.runText(script), ink::ScriptRunner::Ok) << out.str();
  EXPECT_TRUE(GameManager::AllEnemy.empty());
}

}  // namespace
}  // namespace game::testing
