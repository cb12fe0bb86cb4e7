// The in-stage tutorial: each step's press moves the hands and unlocks the next control.
#include "FighterFixture.h"

namespace game::testing {
namespace {

// Plays the tutorial through from step 0 to 6, checking after each press which hand is shown,
// which touch colliders are enabled and what number_tutorial holds. The walking steps count half a
// second after the press, the attack and the slide at once, and the skills when their blow
// strikes. Each block starts from the state the previous one left, so their order is fixed.
TEST_F(FighterTest, TutorialStepsMoveHandsAndLocks) {
  GameManager::Tutorial = 0;
  GameManager::number_tutorial = 0;
  build(4);
  auto collider = [this](const char* n) { return hud(n).GetComponent<ink::TouchCollider>()->enabled(); };
  auto hand = [this](int i) { return pc->HandTutorial[i]->activeSelf(); };
  // Locks the four action buttons first, so that finding one enabled later proves that a tutorial
  // step unlocked it.
  for (const char* n : {"Attack", "Skill1", "Skill2", "Slide"})
    hud(n).GetComponent<ink::TouchCollider>()->setEnabled(false);
  pc->HandTutorial[0]->SetActive(true);
  EXPECT_FALSE(hand(2)) << "the attack hand shows only at step 2";

  hold("Left");
  EXPECT_FALSE(hand(0));
  EXPECT_TRUE(hand(1));
  EXPECT_EQ(GameManager::number_tutorial, 0);
  // One frame more than half a second at 60 frames a second.
  steps(31);
  EXPECT_EQ(GameManager::number_tutorial, 1) << "half a second after the press";
  release();
  hold("Right");
  EXPECT_TRUE(hand(2));
  EXPECT_TRUE(collider("Attack"));
  steps(31);
  release();
  ASSERT_EQ(GameManager::number_tutorial, 2);

  tap("Attack");  // the press locks its own button as it is taken
  EXPECT_TRUE(pc->attack);
  EXPECT_EQ(GameManager::number_tutorial, 3);
  EXPECT_FALSE(hand(2));
  EXPECT_TRUE(hand(3));
  EXPECT_TRUE(collider("Skill1"));
  EXPECT_FALSE(collider("Attack"));
  // Lets the blow end first, since a skill pressed during the combo is refused.
  steps(60);

  ASSERT_TRUE(tap("Skill1"));
  EXPECT_FALSE(hand(3));
  stepUntilEvent("attack");
  EXPECT_EQ(GameManager::number_tutorial, 4) << "the sword's skill 1 has struck";
  EXPECT_TRUE(hand(4));
  EXPECT_TRUE(collider("Skill2"));
  EXPECT_FALSE(collider("Skill1"));
  steps(60);

  ASSERT_TRUE(tap("Skill2"));
  EXPECT_FALSE(hand(4));
  stepUntilEvent("attack");
  EXPECT_EQ(GameManager::number_tutorial, 5);
  EXPECT_TRUE(hand(5));
  EXPECT_FALSE(collider("Skill2"));
  EXPECT_TRUE(collider("Slide"));
  steps(80);

  ASSERT_TRUE(tap("Slide"));
  EXPECT_EQ(GameManager::number_tutorial, 6);
  EXPECT_FALSE(hand(5));
  for (const char* n : {"Attack", "Skill1", "Skill2"}) EXPECT_TRUE(collider(n)) << n;
}

}  // namespace
}  // namespace game::testing
