// Boss 4 can be beaten with every weapon: the bot wins stage 40 with each of the ten, every one
// of them hurting the boss while it lies tired, and it goes through the endless mode past boss 4
// twice. The fighter is made unhurtable (a strong save: level 80, every upgrade at 5) so what is
// measured is whether the blows reach the boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/ObjectRef.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

constexpr int kBoss4 = 28;

class AutoplayBoss4 : public ::testing::TestWithParam<int> {
 public:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    hooks().install(e);
  }
  void TearDown() override { GameManager::ResetToInitialValues(); }

  PlayerController* start(int stage, int weapon, int level) {
    GameManager::Tutorial = 10;
    GameManager::indexVukhi = weapon;
    GameManager::levelUpgrade[0] = 5;
    GameManager::levelUpgrade[weapon] = 5;
    GameManager::levelPlayer = level;
    GameManager::stage = GameManager::key_stage = stage;
    GameManager::map = stage > 60 ? 6 : (stage - 1) / 10 + 1;
    if (!e.world.loadSceneNow("GamePlay")) return nullptr;
    e.step();
    auto* pc = e.world.findObjectOfType<PlayerController>();
    if (!pc) return nullptr;
    pc->HealthMaxPlayer = pc->healthLocal = pc->HealthMax = 1e9f;
    std::string error;
    EXPECT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "1", error)) << error;
    return pc;
  }
  // The live boss 4 of the stage, if it is out.
  EnemyController* boss4() {
    for (const ink::ObjectRef& ref : GameManager::AllEnemy)
      if (ink::GameObject* o = ref.get())
        if (auto* ec = o->GetComponent<EnemyController>(); ec && ec->typeOfEnemy == kBoss4 && !ec->isdeath) return ec;
    return nullptr;
  }
  ink::Engine e;
};

TEST_P(AutoplayBoss4, TheBotWinsStage40HurtingTheTiredBoss) {
  const int weapon = GetParam();
  PlayerController* pc = start(40, weapon, 80);
  ASSERT_NE(pc, nullptr);
  float tiredLoss = 0, untiredLoss = 0, last = -1;
  EnemyController* seen = nullptr;
  int frames = 0;
  for (; frames < 60 * 400 && !GameManager::isWin; ++frames) {
    // A blow lands inside the step: the boss may stand up later in that same step, so a step
    // that began or ended with it tired counts as tired.
    const bool tiredBefore = seen && seen == boss4() && seen->isMet;
    e.step();
    EnemyController* b = boss4();
    if (b != seen) {
      seen = b;
      last = b ? b->HealthMaxEnemy : -1;
      continue;
    }
    if (!b) continue;
    (b->isMet || tiredBefore ? tiredLoss : untiredLoss) += last - b->HealthMaxEnemy;
    last = b->HealthMaxEnemy;
  }
  EXPECT_TRUE(GameManager::isWin) << "weapon " << weapon << " after " << frames / 60 << " s";
  EXPECT_TRUE(GameManager::isBossDeath);
  EXPECT_GT(tiredLoss, 0.0f) << "weapon " << weapon << " never hurt the tired boss";
  EXPECT_EQ(untiredLoss, 0.0f) << "hurt while it was not tired";
}

INSTANTIATE_TEST_SUITE_P(Weapons, AutoplayBoss4, ::testing::Range(0, 10));

// The endless mode's bosses come round again and again: boss 4 falls to the bot twice.
TEST_F(AutoplayBoss4, EndlessModeGoesPastBossFourTwice) {
  PlayerController* pc = start(61, 9, 90);
  ASSERT_NE(pc, nullptr);
  std::vector<ink::ObjectRef> met;  // every boss 4 that came out
  int beaten = 0;
  for (int frames = 0; frames < 60 * 60 * 25 && beaten < 2; ++frames) {
    e.step();
    for (const ink::ObjectRef& ref : GameManager::AllEnemy)
      if (ink::GameObject* o = ref.get())
        if (auto* ec = o->GetComponent<EnemyController>(); ec && ec->typeOfEnemy == kBoss4)
          if (std::find(met.begin(), met.end(), ref) == met.end()) met.push_back(ref);
    beaten = 0;
    for (const ink::ObjectRef& ref : met) {
      ink::GameObject* o = ref.get();
      auto* ec = o ? o->GetComponent<EnemyController>() : nullptr;
      beaten += !ec || ec->isdeath;
    }
  }
  EXPECT_GE(beaten, 2) << met.size() << " boss 4s came out";
  EXPECT_FALSE(pc->PlayerisDeath);
}

}  // namespace
}  // namespace game::testing
