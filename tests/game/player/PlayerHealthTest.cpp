// Set-up numbers, damage taken, death, revive and level-up.
#include "FighterFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/companions/GoldController.h"

namespace game::testing {
namespace {

TEST_F(FighterTest, SetUpHealthAndDamageFromWeaponLevelAndFairy) {
  GameManager::levelPlayer = 1;
  build(0);
  // With no weapon bonus, level 1 gives 500 * 1.15 = 575. The healing per second below is 1.5 % of
  // that, 8.625.
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 575.0f);
  EXPECT_FLOAT_EQ(pc->healthLocal, 575.0f);
  EXPECT_FLOAT_EQ(pc->HealthMax, 575.0f);
  EXPECT_FLOAT_EQ(pc->HealthTinkerBellperSecond, 8.625f);
  EXPECT_EQ(pc->damagePlayer, 50);
  EXPECT_FLOAT_EQ(pc->distanceFollowStick, 1.3f);
  EXPECT_EQ(playing(), "idle");
  EXPECT_EQ(player->findChild("Player/0") ? 1 : 0,
            0);  // the art is a child of the fighter
  EXPECT_EQ(pc->skeletonAnimationHead.object()->parent(), player);
}

TEST_F(FighterTest, StaffDamageWithFistBonus) {
  GameManager::levelPlayer = 10;
  // Indexed by weapon: the fists stand at 3 and weapon 1 at 2. This has to be set before build,
  // which creates the fighter and works out its numbers.
  GameManager::levelUpgrade = {3, 2, -1, -1, -1, -1, -1, -1, -1, -1};
  build(1);
  EXPECT_EQ(pc->damagePlayer, 1015);
  // The weapon brings 3000 and ten levels bring 500 apiece, so the maximum is 8000 * 1.15 = 9200.
  EXPECT_FLOAT_EQ(pc->healthLocal, (3000.0f + 5000.0f) * 1.15f);
  EXPECT_FLOAT_EQ(pc->distanceFollowStick, 2.2f);
}

TEST_F(FighterTest, DefenceFactorAndImmunity) {
  build(0);
  struct Case {
    int factor, damage, lost;
  };
  // The loss is damage * factor / 10 with the fraction dropped: factor 6 turns 100 into 60, but 1
  // into 0.6 and so into nothing. Factor 10 passes damage through unchanged.
  for (Case c : {Case{10, 1, 1}, Case{10, 100, 100}, Case{6, 1, 0}, Case{6, 100, 60}}) {
    pc->hesotangthu = c.factor;
    const float before = pc->HealthMaxPlayer;
    const float barBefore = bar->x();
    pc->Hit_Enemy(c.damage);
    EXPECT_FLOAT_EQ(before - pc->HealthMaxPlayer, static_cast<float>(c.lost)) << c.factor << " " << c.damage;
    // The bar moves by the share of the maximum that was lost, for example 60 / 575 = 0.104. No
    // frame runs inside the loop, so healing cannot blur the figures.
    EXPECT_NEAR(barBefore - bar->x(), c.lost / 575.0f, 1e-6);
  }
  // Back to full damage, so a zero loss below can come only from the immunity and not from the
  // factor.
  pc->hesotangthu = 10;
  // The fairy heals between frames: compare around each hit.
  auto lostBy = [this](int damage) {
    const float before = pc->HealthMaxPlayer;
    pc->Hit_Enemy(damage);
    return before - pc->HealthMaxPlayer;
  };
  tap("Skill1");
  steps(2);
  EXPECT_FLOAT_EQ(lostBy(100), 0.0f) << "a skill makes the fighter immune";
  steps(90);
  ASSERT_EQ(playing(), "idle");
  tap("Slide");
  steps(2);
  EXPECT_FLOAT_EQ(lostBy(100), 0.0f) << "so does a slide";
  steps(40);
  EXPECT_FLOAT_EQ(lostBy(100), 100.0f);
}

TEST_F(FighterTest, LevelUpRefillsAndReviveRestoresThatMaximum) {
  build(0);
  pc->Hit_Enemy(300);
  GameManager::levelPlayer = 2;
  // Refills to the new maximum instead of adding to what was left: 575 - 300 = 275 becomes 2 * 500
  // * 1.15 = 1150.
  pc->countDownBlood();
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 1150.0f);
  EXPECT_FLOAT_EQ(pc->healthLocal, 1150.0f);
  EXPECT_FLOAT_EQ(bar->x(), 0.0f);
  EXPECT_EQ(pc->damagePlayer, 50) << "damage waits for the next stage";
  const int rate = GameManager::numberRate;
  // Health is not clamped at zero: it stays at 1150 - 5000 = -3850 while dead, which is why the
  // later hit can be checked against that exact value.
  pc->Hit_Enemy(5000);
  EXPECT_TRUE(pc->PlayerisDeath);
  EXPECT_EQ(GameManager::numberRate, rate - 1);
  steps(2);
  EXPECT_EQ(playing(), "die");
  tap("Attack");
  pc->Hit_Enemy(100);
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 1150.0f - 5000.0f) << "the dead take no damage";
  steps(90);
  EXPECT_EQ(playing(), "die");
  // Restores the maximum reached by the level-up, not the 575 the fighter was built with, and
  // gives back the numberRate point that death took.
  pc->Reborn();
  EXPECT_FALSE(pc->PlayerisDeath);
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 1150.0f);
  EXPECT_FLOAT_EQ(bar->x(), 0.0f);
  EXPECT_EQ(GameManager::numberRate, rate);
  steps(1);
  EXPECT_EQ(playing(), "idle");
}

TEST_F(FighterTest, FairyRegeneratesEverySecondUntilDeath) {
  build(0);
  pc->Hit_Enemy(100);
  const double t0 = e.world.time().time;
  float last = pc->HealthMaxPlayer;
  int ticks = 0;
  // The extra 0.05 s lets the third tick in without reaching a fourth. Three ticks heal 25.875 of
  // the 100 lost, so the maximum cuts none of them short.
  while (e.world.time().time - t0 < 3.05) {
    e.step();
    if (pc->HealthMaxPlayer != last) {
      EXPECT_NEAR(pc->HealthMaxPlayer - last, 8.625f, 1e-3);
      last = pc->HealthMaxPlayer;
      ++ticks;
    }
  }
  EXPECT_EQ(ticks, 3);
  // About 74 points are still missing, which takes nine more ticks, the last one cut short at the
  // maximum. Twenty seconds leave time for further ticks that must add nothing.
  for (int i = 0; i < 60 * 20; ++i) e.step();
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 575.0f) << "never past the maximum";
  EXPECT_FLOAT_EQ(bar->x(), 0.0f);
  pc->Hit_Enemy(10000);
  const float dead = pc->HealthMaxPlayer;
  for (int i = 0; i < 60 * 3; ++i) e.step();
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, dead);
  pc->Reborn();
  pc->Hit_Enemy(100);
  // Just over one second, enough for a single tick. If the healing from before death still ran
  // beside the new one, the gain would be 17.25 instead of 8.625.
  for (int i = 0; i < 62; ++i) e.step();
  EXPECT_NEAR(pc->HealthMaxPlayer, 475.0f + 8.625f, 1e-3) << "a revived fighter regenerates again, once a second";
}

TEST(FighterCoinValue, ByStage) {
  // Both sides of each step in value are tried: 20 up to stage 20, then 30 to stage 30, 50 to 40,
  // 60 to 50 and 70 from 51.
  const std::pair<int, int> cases[] = {{1, 20},  {20, 20}, {21, 30}, {30, 30}, {31, 50},
                                       {40, 50}, {41, 60}, {50, 60}, {51, 70}, {61, 70}};
  for (auto [stage, value] : cases) {
    GameManager::ResetToInitialValues();
    // Set before the fighter is created, so that its coin value is worked out for this stage. The
    // coin lies within the fighter's reach, and two frames are enough for it to be touched and
    // given that value.
    GameManager::stage = stage;
    ink::Engine e;
    installFighter(e);
    ink::GameObject& fighter = CreateFighter(e.world, {0, 0, 0});
    ink::GameObject& coin = e.world.create("Coin");
    coin.setTag("Coin");
    coin.setPosition({0, 0.5f, 0});
    coin.AddComponent<ink::BoxCollider2D>(ink::Vec2{0.4f, 0.4f}, ink::Vec2{}, true);
    auto& gold = coin.AddComponent<GoldController>();
    e.step();
    e.step();
    EXPECT_EQ(fighter.GetComponent<PlayerController>()->increaseCoin, value) << "stage " << stage;
    EXPECT_TRUE(gold.isMagnet) << "stage " << stage;
    EXPECT_EQ(gold._value, value) << "stage " << stage;
  }
  GameManager::ResetToInitialValues();
}

TEST_F(FighterTest, BombExactlyTwoUnitsAwayIsNotTaken) {
  build(0);
  // A fighter still falling would change the distances, and the first bomb has to be exactly 2.0
  // away.
  steps(30);  // settled on the ground
  const ink::Vec3 me = player->position();
  ink::GameObject& far = e.world.create("Boom");
  far.setPosition(me + ink::Vec3{2.0f, 0, 0});
  GameManager::AllBoom.push_back(far);
  pc->FindBoom();
  EXPECT_FALSE(pc->_target1);
  ink::GameObject& near = e.world.create("Boom");
  // This bomb is nearer, at sqrt(1 + 2.25) = 1.80 against 1.9 for the next, yet loses to it: the
  // order in AllBoom decides, not the distance.
  near.setPosition(me + ink::Vec3{-1.0f, 1.5f, 0});
  ink::GameObject& last = e.world.create("Boom");
  last.setPosition(me + ink::Vec3{0, 1.9f, 0});
  GameManager::AllBoom.push_back(near);
  GameManager::AllBoom.push_back(last);
  steps(1);
  EXPECT_TRUE(pc->_target1 == &last) << "the last bomb in reach wins";
  // Even a bomb at distance zero does not replace a target that still exists.
  far.setPosition(me);
  steps(1);
  EXPECT_TRUE(pc->_target1 == &last) << "kept until the bomb is gone";
  // With this one gone, both others are in reach, and the search settles on the later of them in
  // the list.
  e.world.destroy(&last);
  steps(2);
  EXPECT_TRUE(pc->_target1 == &near) << "the next search takes the last one in reach again";
}

TEST_F(FighterTest, ScriptsReachFieldsAndOperationsByName) {
  build(0);
  std::string value, error;
  ASSERT_TRUE(e.registry.call(e.world, "PlayerController.Hit_Enemy", ink::ScriptArgs({"100"}), error)) << error;
  ASSERT_TRUE(e.registry.get(e.world, "PlayerController.HealthMaxPlayer", value, error)) << error;
  EXPECT_EQ(value, "475");
  ASSERT_TRUE(e.registry.call(e.world, "PlayerController.OnclickSkill1", ink::ScriptArgs({}), error)) << error;
  ASSERT_TRUE(e.registry.get(e.world, "PlayerController.texhMeshNumberCountdown[0]", value, error)) << error;
  EXPECT_EQ(value, "19");
  // The countdown already reads 19 straight after the call, but the skill's animation needs a
  // frame to start.
  e.step();
  ASSERT_TRUE(e.registry.get(e.world, "PlayerController.skeletonAnimationHead", value, error)) << error;
  EXPECT_EQ(value, "skill1");
  ASSERT_TRUE(e.registry.get(e.world, "PlayerController.Boxskill1", value, error)) << error;
  EXPECT_EQ(value, "active");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every weapon's art loads under the fighter with its muzzle or trail, and brings its reach and
// health bonus.
TEST(FighterWeaponArt, EveryWeaponLoadsWithItsReachAndHealth) {
  for (int w = 0; w < 10; ++w) {
    SCOPED_TRACE(w);
    GameManager::ResetToInitialValues();
    GameManager::indexVukhi = w;
    ink::Engine e;
    installFighter(e);
    ink::GameObject& fighter = CreateFighter(e.world, {0, 0, 0});
    e.step();
    auto* pc = fighter.GetComponent<PlayerController>();
    ASSERT_TRUE(pc->skeletonAnimationHead);
    ink::GameObject* art = pc->skeletonAnimationHead.object();
    EXPECT_EQ(art->templateName(), "Player/" + std::to_string(w));
    EXPECT_EQ(art->parent(), &fighter);
    EXPECT_EQ(pc->skeletonAnimationHead->animationName(), "idle");
    EXPECT_FLOAT_EQ(pc->distanceFollowStick, PlayerController::distanceAtkAll[w]);
    // The 500 is the share of level 1, so the check isolates what the weapon adds.
    EXPECT_FLOAT_EQ(pc->healthLocal, (PlayerController::hpWeaponAll[w] + 500.0f) * 1.15f);
    // These three references are filled for one weapon each and must stay empty for the others, so
    // code that uses them has to test them first.
    EXPECT_EQ(static_cast<bool>(pc->EffDragCloud), w == 5);
    EXPECT_EQ(static_cast<bool>(pc->attackOfCross), w == 6);
    EXPECT_EQ(static_cast<bool>(pc->AttackZed), w == 9);
    if (w == 5) {
      // No frame runs between these calls: walking shows the cloud and attacking hides it
      // directly.
      pc->Playergoright();
      EXPECT_TRUE(pc->EffDragCloud->activeSelf()) << "the cloud trails while walking";
      pc->OnclickAttack();
      EXPECT_FALSE(pc->EffDragCloud->activeSelf());
    }
  }
  // A plain TEST has no TearDown, so the shared GameManager values are put back here for the tests
  // that follow.
  GameManager::ResetToInitialValues();
}

}  // namespace
}  // namespace game::testing
