// The stage and the training room open the same way: one ground with its two edges, the clone
// waiting at the fighter's start, a camera rig that follows the fighter and shakes, and the
// fight's keys bound to the fight's buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/fx/ScreenShake.h"
#include "engine/input/ActionRouter.h"
#include "game/controls/ControlActions.h"
#include "game/frontend/FrontendGame.h"
#include "game/player/PlayerController.h"
#include "game/scenes/FightSceneSetUp.h"
#include "game/stage/CameraFollow.h"

namespace game::testing {
namespace {

class FightSceneSetUp : public ::testing::TestWithParam<const char*> {};

TEST_P(FightSceneSetUp, OpensWithTheGroundTheCloneTheCameraRigAndTheFightKeys) {
  FrontendGame game;
  game.run("set GameManager.Tutorial 10\nscene " + std::string(GetParam()) + "\nframes 2");
  ink::World& w = game.engine.world;

  ink::GameObject* ground = w.find("Ground", true);
  ASSERT_NE(ground, nullptr);
  EXPECT_TRUE(ground->compareTag("Platform"));
  ink::GameObject* left = w.find("TheEndLeft", true);
  ink::GameObject* right = w.find("TheEndRight", true);
  ASSERT_TRUE(left && right);
  EXPECT_FLOAT_EQ(left->position().x, kFightLeft);
  EXPECT_FLOAT_EQ(right->position().x, kFightRight);
  EXPECT_TRUE(left->compareTag("TheEnd") && right->compareTag("TheEnd"));
  EXPECT_NE(w.find("PlayerPhanThan", true), nullptr);

  auto* follow = w.findObjectOfType<CameraFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_FLOAT_EQ(follow->offset.x, -2.0f);
  EXPECT_NE(follow->gameObject().GetComponent<ink::ScreenShake>(), nullptr);
  ink::GameObject* fighter = follow->Player.get();
  ASSERT_NE(fighter, nullptr);
  EXPECT_NE(fighter->GetComponent<PlayerController>(), nullptr);

  const ink::ActionRouter& keys = game.engine.actions;
  const struct {
    ink::Action action;
    const char* button;
  } kFightKeys[] = {{GameAction::WalkLeft, "Left"}, {GameAction::WalkRight, "Right"}, {GameAction::Attack, "Attack"},
                    {GameAction::Skill1, "Skill1"}, {GameAction::Skill2, "Skill2"},   {GameAction::Slide, "Slide"}};
  for (const auto& k : kFightKeys) EXPECT_EQ(keys.target(k.action), k.button) << actionName(k.action);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FightSceneSetUp, ::testing::Values("GamePlay", "Training"));

}  // namespace
}  // namespace game::testing
