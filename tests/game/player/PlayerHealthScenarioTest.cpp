// Every point of health the fighter loses in a real stage is shown by a number over him: blows
// and arrows alike, several in one frame merged into one number that says their sum. The stages
// are a new player's stage 3 (fists at upgrade 2, level 5) and stage 25, where archers shoot.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TextMesh.h"
#include "game/Game.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"
#include "game/ui/DamageNumbers.h"

namespace game::testing {
namespace {

struct Standing {
  int stage, fists, level;
  float seconds;  // game seconds the fighter stands among the enemies
};

class PlayerHealthScenario : public ::testing::TestWithParam<Standing> {
 public:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    hooks().install(e);
  }
  void TearDown() override { GameManager::ResetToInitialValues(); }
  ink::Engine e;
};

TEST_P(PlayerHealthScenario, EveryLossShowsItsNumber) {
  const Standing s = GetParam();
  GameManager::Tutorial = 10;
  GameManager::indexVukhi = 0;
  GameManager::levelUpgrade[0] = s.fists;
  GameManager::levelPlayer = s.level;
  GameManager::stage = GameManager::key_stage = s.stage;
  GameManager::map = (s.stage - 1) / 10 + 1;
  ASSERT_TRUE(e.world.loadSceneNow("GamePlay"));
  e.step();
  auto* pc = e.world.findObjectOfType<PlayerController>();
  ASSERT_NE(pc, nullptr);
  // Enough health to stand through it; above the maximum the fairy does not heal, so every
  // change of health is a loss.
  pc->HealthMaxPlayer = 1e7f;  // whole numbers stay exact in a float below 2^24

  float lost = 0, health = pc->HealthMaxPlayer;
  int shown = 0, tallied = 0, hits = 0;
  ink::GameObject* number = nullptr;
  for (int i = 0; i < static_cast<int>(s.seconds * 60); ++i) {
    e.step();
    if (pc->HealthMaxPlayer < health) ++hits;
    lost += health - pc->HealthMaxPlayer;
    health = pc->HealthMaxPlayer;
    auto* tally = pc->gameObject().GetComponent<ui::DamageTally>();
    if (!tally || !tally->number) continue;
    if (tally->number.get() != number) {  // a new number: what the last one said is counted
      number = tally->number.get();
      tallied = 0;
    }
    shown += tally->total - tallied;
    tallied = tally->total;
    auto* text = number->GetComponent<ink::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "-" + std::to_string(tally->total));
  }
  EXPECT_GT(hits, 10) << "the enemies reached him";
  EXPECT_EQ(static_cast<float>(shown), lost);
}

INSTANTIATE_TEST_SUITE_P(Stages, PlayerHealthScenario,
                         ::testing::Values(Standing{3, 2, 5, 25.0f}, Standing{25, 2, 32, 25.0f}));

}  // namespace
}  // namespace game::testing
