// The comfort switches on a real fight: a killing blow on an enemy and a blow on the fighter,
// with each switch on and off.
#include <gtest/gtest.h>

#include "engine/fx/ScreenShake.h"
#include "engine/scene/Camera.h"
#include "game/enemies/EnemyFixture.h"
#include "game/prefs/Preferences.h"

namespace game::testing {
namespace {

struct Switches {
  int shake, flash, numbers;
};

class ComfortSwitches : public Arena, public ::testing::WithParamInterface<Switches> {
 protected:
  ComfortSwitches() {
    Preferences::reset();
    engine.world.create("Shake").AddComponent<ink::ScreenShake>();
  }
  ~ComfortSwitches() override { Preferences::reset(); }

  int numbers() {
    int n = 0;
    for (ink::GameObject* o : engine.world.allObjects(false)) n += o->templateName() == "fx/DamageNumber";
    return n;
  }
};

TEST_P(ComfortSwitches, EachSwitchRemovesItsEffectOnly) {
  const Switches c = GetParam();
  Preferences::screenShake = c.shake;
  Preferences::hitFlash = c.flash;
  Preferences::damageNumbers = c.numbers;
  ink::GameObject& hero = fighter(-2.0f);
  EnemyController& foe = enemy(0, 2.0f);
  run(0.5f);
  ASSERT_TRUE(foe.skeletonAnimationHead);
  auto* player = hero.GetComponent<PlayerController>();
  ASSERT_TRUE(player && player->skeletonAnimationHead.get());
  foe.Hit_Player(100000000, true, 2);  // a killing blow: it shakes the view
  player->Hit_Enemy(10);
  engine.step();
  EXPECT_EQ(foe.skeletonAnimationHead->flashStrength() > 0, c.flash == 1);
  EXPECT_EQ(player->skeletonAnimationHead.get()->flashStrength() > 0, c.flash == 1);
  const ink::Vec2 offset = engine.camera.shakeOffset;
  EXPECT_EQ(offset.x != 0 || offset.y != 0, c.shake == 1);
  EXPECT_EQ(numbers(), c.numbers == 1 ? 2 : 0);  // the enemy's loss and the fighter's
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, ComfortSwitches,
                         ::testing::Values(Switches{1, 1, 1}, Switches{0, 1, 1}, Switches{1, 0, 1}, Switches{1, 1, 0},
                                           Switches{0, 0, 0}));

}  // namespace
}  // namespace game::testing
