// A press let go before the next frame still counts once: a quick walk tap turns the fighter
// and a quick attack tap lands one blow, from a key, a pad button, the mouse and a finger.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/DeviceMapping.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

struct Device {
  const char* name;
  // Presses (down) or lets go of the HUD button "Left" or "Attack".
  std::function<void(ink::Engine&, ink::DeviceMapping&, const std::string& button, bool down)> press;
};

void finger(ink::Engine& e, int id, const std::string& button, bool down) {
  ink::Vec2 px;
  ASSERT_TRUE(e.touch.centerPixel(*e.world.find(button), px));
  down ? e.touch.fingerDown(id, px) : e.touch.fingerUp(id, px);
}

const Device kDevices[] = {
    {"key", [](ink::Engine&, ink::DeviceMapping& d, const std::string& b,
               bool down) { d.key(b == "Left" ? "A" : "J", down); }},
    {"pad", [](ink::Engine&, ink::DeviceMapping& d, const std::string& b,
               bool down) { d.padButton(b == "Left" ? "dpleft" : "a", down); }},
    {"mouse", [](ink::Engine& e, ink::DeviceMapping&, const std::string& b, bool down) { finger(e, 0, b, down); }},
    {"finger", [](ink::Engine& e, ink::DeviceMapping&, const std::string& b, bool down) { finger(e, 7, b, down); }},
};

class QuickTap : public ::testing::TestWithParam<Device> {
 protected:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    hooks().install(e);
    GameManager::Tutorial = 10;
    GameManager::stage = GameManager::key_stage = 1;
    ASSERT_TRUE(e.world.loadSceneNow("GamePlay"));
    e.step();
    if (auto* spawner = e.world.findObjectOfType<SpawnEnemy>()) spawner->CancelInvoke();  // no waves
    fighter = e.world.findObjectOfType<PlayerController>();
    ASSERT_NE(fighter, nullptr);
    fighter->HealthMaxPlayer = fighter->healthLocal = 1e9f;
    // One enemy just behind the fighter's back, too tough to fall.
    ink::GameObject* o = e.templates.instantiate("Enemy/0", fighter->gameObject().position() + ink::Vec3{-1.0f, 0, 0});
    ASSERT_NE(o, nullptr);
    GameManager::AllEnemy.emplace_back(o);
    e.runFor(0.5);
    enemy = o->GetComponent<EnemyController>();
    enemy->HealthMaxEnemy = enemy->localHealthEnemy = 1e9f;
  }
  void TearDown() override { GameManager::ResetToInitialValues(); }

  // Down and up between the same two frames.
  void quickTap(const std::string& button) {
    GetParam().press(e, devices, button, true);
    GetParam().press(e, devices, button, false);
    e.world.flushPending();
  }

  ink::Engine e;
  ink::DeviceMapping devices{e.actions};
  PlayerController* fighter = nullptr;
  EnemyController* enemy = nullptr;
};

TEST_P(QuickTap, TurnsTheFighterAndLandsOneBlow) {
  ASSERT_TRUE(fighter->isright);
  quickTap("Left");
  e.runFor(0.3);
  EXPECT_FALSE(fighter->isright) << "turned toward the enemy";
  EXPECT_LT(fighter->gameObject().localScale().x, 0.0f);
  EXPECT_EQ(fighter->go, -1) << "and let go: it stands";

  int blows = 0;
  float health = enemy->HealthMaxEnemy;
  quickTap("Attack");
  for (int i = 0; i < 90; ++i) {
    e.step();
    blows += enemy->HealthMaxEnemy < health;
    health = enemy->HealthMaxEnemy;
  }
  EXPECT_EQ(blows, 1);
  EXPECT_FALSE(fighter->attack) << "one step of the combo, then back to standing";
}

INSTANTIATE_TEST_SUITE_P(Devices, QuickTap, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<Device>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace game
