// Whole stages played with the fists through the on-screen buttons only: a small player that
// looks at the screen (where the enemies and the fighter are, its health, the buttons' cooldown
// numbers) and presses what a person would. Stages 1 and 5 must be won.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/input/TouchCollider.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

class ButtonPlayer {
 public:
  explicit ButtonPlayer(ink::Engine& e) : e_(e) {}

  // One frame of decisions, then the step.
  void frame() {
    auto* pc = e_.world.findObjectOfType<PlayerController>();
    if (!pc || pc->PlayerisDeath) return step();
    const float me = pc->gameObject().position().x;
    const EnemyController* nearest = nullptr;
    float best = 1e9f;
    int close = 0;
    for (const ink::ObjectRef& ref : GameManager::AllEnemy) {
      ink::GameObject* o = ref.get();
      auto* ec = o ? o->GetComponent<EnemyController>() : nullptr;
      if (!ec || ec->isdeath) continue;
      const float d = o->position().x - me;
      if (std::abs(d) < 2.4f) ++close;
      if (std::abs(d) < std::abs(best)) {
        best = d;
        nearest = ec;
      }
    }
    if (pc->HealthMaxPlayer < pc->healthLocal * 0.35f) tap("HelpBigHealth") || tap("HelpHealth");
    if (!nearest) {
      walk(0);
      return step();
    }
    const int side = best >= 0 ? 1 : -1;
    const bool facing = (side > 0) == pc->isright;
    if (close >= 2 && tap("Skill1")) return step();
    if (std::abs(best) < 2.0f && tap("Skill2")) return step();
    if (std::abs(best) > 1.1f || !facing) {
      walk(side);
    } else {
      walk(0);
      if (frame_ % 8 == 0) tap("Attack");
    }
    step();
  }

 private:
  void step() {
    e_.step();
    ++frame_;
  }
  // A finger down and up; false when the button is locked (cooldown).
  bool tap(const char* name) {
    ink::GameObject* b = e_.world.find(name);
    if (!b || !e_.touch.pressObject(b, 1)) return false;
    e_.touch.releaseObject(1, true);
    return true;
  }
  // Holds the walking button of the side (0 lets go).
  void walk(int side) {
    if (side == held_) return;
    if (held_ != 0) e_.touch.releaseObject(2, true);
    held_ = side;
    if (side != 0) e_.touch.pressObject(e_.world.find(side > 0 ? "Right" : "Left"), 2);
  }

  ink::Engine& e_;
  int frame_ = 0;
  int held_ = 0;
};

class FighterStageScenario : public ::testing::TestWithParam<int> {};

TEST_P(FighterStageScenario, FistsWinTheStageThroughTheButtons) {
  GameManager::ResetToInitialValues();
  ink::Engine e;
  hooks().install(e);
  GameManager::Tutorial = 10;
  GameManager::indexVukhi = 0;
  GameManager::stage = GetParam();
  GameManager::key_stage = GetParam();
  ASSERT_TRUE(e.world.loadSceneNow("GamePlay"));
  ButtonPlayer player(e);
  auto* pc = e.world.findObjectOfType<PlayerController>();
  ASSERT_NE(pc, nullptr);
  int frames = 0;
  for (; frames < 60 * 300 && !GameManager::isWin && !pc->PlayerisDeath; ++frames) player.frame();
  EXPECT_TRUE(GameManager::isWin) << "stage " << GetParam() << " after " << frames / 60 << " s, kills "
                                  << GameManager::numberKill << ", health " << pc->HealthMaxPlayer;
  EXPECT_FALSE(pc->PlayerisDeath);
  GameManager::ResetToInitialValues();
}

INSTANTIATE_TEST_SUITE_P(Stages, FighterStageScenario, ::testing::Values(1, 5));

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// In the real stage: a level-up refills, death puts up the lose panel, the revive takes it down
// and restores the refilled maximum.
TEST(FighterInStage, DeathOpensTheLosePanelAndReviveRestoresTheLevelUpMaximum) {
  GameManager::ResetToInitialValues();
  ink::Engine e;
  hooks().install(e);
  GameManager::Tutorial = 10;
  GameManager::stage = 1;
  ASSERT_TRUE(e.world.loadSceneNow("GamePlay"));
  e.runFor(1.0f);
  auto* pc = e.world.findObjectOfType<PlayerController>();
  ASSERT_NE(pc, nullptr);
  ASSERT_FLOAT_EQ(pc->healthLocal, 575.0f);
  GameManager::levelPlayer = 3;
  pc->countDownBlood();
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 1725.0f);
  pc->Hit_Enemy(100000);
  e.runFor(0.5f);
  ASSERT_TRUE(pc->PlayerisDeath);
  ink::GameObject* panel = e.world.find("systemLose");
  ASSERT_NE(panel, nullptr) << "the lose panel is up";
  pc->target->Reborn();
  e.runFor(0.5f);
  EXPECT_FALSE(pc->PlayerisDeath);
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 1725.0f);
  EXPECT_EQ(e.world.find("systemLose"), nullptr) << "and taken down by the revive";
  GameManager::ResetToInitialValues();
}

}  // namespace
}  // namespace game::testing
