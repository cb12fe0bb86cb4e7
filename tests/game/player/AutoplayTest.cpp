// The bot plays whole stages through the HUD buttons: the fists' first stage and
// one stage per weapon with a loadout a player would have there; and it plays a
// boss by its pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "TestPaths.h"
#include "engine/app/Engine.h"
#include "engine/core/Templates.h"
#include "game/Game.h"
#include "game/enemies/EnemyController.h"
#include "game/player/Autoplay.h"
#include "game/player/PlayerController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

struct Loadout {
  int stage, weapon, upgrade, fists, level;
};

class AutoplayStage : public ::testing::TestWithParam<Loadout> {
 public:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    hooks().install(e);
  }
  void TearDown() override { GameManager::ResetToInitialValues(); }
  PlayerController* start(const Loadout& l) {
    GameManager::Tutorial = 10;
    GameManager::indexVukhi = l.weapon;
    GameManager::levelUpgrade[0] = l.fists;
    GameManager::levelUpgrade[l.weapon] = l.upgrade;
    GameManager::levelPlayer = l.level;
    GameManager::stage = GameManager::key_stage = l.stage;
    GameManager::map = (l.stage - 1) / 10 + 1;
    if (!e.world.loadSceneNow("GamePlay")) return nullptr;
    return e.world.findObjectOfType<PlayerController>();
  }
  // No waves: the test puts in what it needs.
  void quietStage() {
    e.step();  // the spawner schedules its first wave on its first frame
    if (auto* spawner = e.world.findObjectOfType<SpawnEnemy>()) spawner->CancelInvoke();
  }
  ink::Engine e;
};

TEST_P(AutoplayStage, TheBotWinsThroughTheButtons) {
  const Loadout l = GetParam();
  PlayerController* pc = start(l);
  ASSERT_NE(pc, nullptr);
  std::string error;
  ASSERT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "1", error)) << error;
  int frames = 0;
  for (; frames < 60 * 300 && !GameManager::isWin && !pc->PlayerisDeath; ++frames) e.step();
  EXPECT_TRUE(GameManager::isWin) << "stage " << l.stage << " weapon " << l.weapon << " after " << frames / 60
                                  << " s, health " << pc->HealthMaxPlayer;
  EXPECT_GT(pc->gameObject().GetComponent<Autoplay>()->decisions, 100);
}

INSTANTIATE_TEST_SUITE_P(Loadouts, AutoplayStage,
                         ::testing::Values(Loadout{1, 0, 0, 0, 1}, Loadout{8, 1, 2, 1, 10}, Loadout{15, 2, 2, 2, 20},
                                           Loadout{18, 3, 2, 2, 24}, Loadout{25, 4, 2, 2, 32}, Loadout{28, 5, 2, 3, 36},
                                           Loadout{35, 6, 3, 3, 45}, Loadout{38, 7, 3, 3, 50}, Loadout{45, 8, 3, 4, 60},
                                           Loadout{55, 9, 3, 4, 75}));

TEST_F(AutoplayStage, SwitchedOnAndOffByScript) {
  PlayerController* pc = start({1, 0, 0, 0, 1});
  ASSERT_NE(pc, nullptr);
  auto* bot = pc->gameObject().GetComponent<Autoplay>();
  std::string error, value;
  e.runFor(3.0);
  EXPECT_EQ(bot->decisions, 0) << "off by default";
  ASSERT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "1", error));
  bool walked = false, struck = false;
  for (int i = 0; i < 600; ++i) {
    e.step();
    walked = walked || pc->go != -1;
    struck = struck || pc->attack;
  }
  EXPECT_TRUE(walked && struck) << "walks to the enemies and strikes";
  ASSERT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "0", error));
  ASSERT_TRUE(e.registry.get(e.world, "Autoplay.enabled", value, error));
  EXPECT_EQ(value, "0");
  e.step();
  const int decided = bot->decisions;
  e.runFor(1.0);
  EXPECT_EQ(pc->go, -1) << "the walking button is let go";
  EXPECT_EQ(bot->decisions, decided);
}

TEST_F(AutoplayStage, SlidesAwayFromABombAboutToGoOffAndDrinksWhenLow) {
  PlayerController* pc = start({1, 0, 0, 0, 1});
  ASSERT_NE(pc, nullptr);
  quietStage();
  std::string error;
  ASSERT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "1", error));
  e.runFor(0.5);
  const ink::Vec3 me = pc->gameObject().position();
  ink::GameObject* bomb = e.templates.instantiate("Enemy/Bomb", me + ink::Vec3{1.0f, 0.3f, 0});
  ASSERT_NE(bomb, nullptr);
  GameManager::AllBoom.emplace_back(bomb);
  // A fresh bomb is left lying (its fuse is 4.2 s at least); one about to go off is slid from.
  int slidAt = -1;
  for (int i = 0; i < 60 * 4 && slidAt < 0; ++i) {
    e.step();
    if (pc->isSlide) slidAt = i;
  }
  EXPECT_GE(slidAt, static_cast<int>(60 * Autoplay::kBombRipe) - 1);
  EXPECT_FALSE(pc->isright) << "turned away from the bomb first";
  e.runFor(0.6);
  EXPECT_LT(pc->gameObject().position().x, me.x - 2.0f);

  const int big = GameManager::numberBigHealth;
  pc->HealthMaxPlayer = pc->healthLocal * 0.2f;
  e.runFor(0.3);
  EXPECT_EQ(GameManager::numberBigHealth, big - 1) << "the big potion first";
  EXPECT_GT(pc->HealthMaxPlayer, pc->healthLocal * 0.2f);

  // With the big ones gone a small one; an empty big potion's button still takes the press.
  GameManager::numberBigHealth = 0;
  const int small = GameManager::numberHealth;
  ASSERT_GT(small, 0);
  e.runFor(3.0);  // past the potions' cooldown
  pc->HealthMaxPlayer = pc->healthLocal * 0.2f;
  e.runFor(0.3);
  EXPECT_EQ(GameManager::numberHealth, small - 1) << "a small potion once no big one is left";
  EXPECT_GT(pc->HealthMaxPlayer, pc->healthLocal * 0.2f);
}

// Boss 4 alone beside the fighter, for two of its cycles: the bot lets it play the whole
// pattern, is never under the fireballs (30000 each) and strikes only while the boss lies tired.
TEST_F(AutoplayStage, PlaysBossFourByItsPattern) {
  PlayerController* pc = start({40, 7, 3, 3, 52});
  ASSERT_NE(pc, nullptr);
  quietStage();
  ink::GameObject* o = e.templates.instantiate("Enemy/28", pc->gameObject().position() + ink::Vec3{1.5f, 0, 0});
  ASSERT_NE(o, nullptr);
  GameManager::AllEnemy.emplace_back(o);
  auto* boss = o->GetComponent<EnemyController>();
  std::string error;
  ASSERT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "1", error));
  const float full = boss->HealthMaxEnemy;
  std::set<std::string> shown;
  int throws = 0, strikesWhileHard = 0, biggestHit = 0;
  bool wasAttacking = false, wasThrowing = false;
  float health = pc->HealthMaxPlayer;
  for (int i = 0; i < 60 * 34 && !boss->isdeath && !pc->PlayerisDeath; ++i) {
    e.step();
    const std::string anim = boss->currentAnimation();
    shown.insert(anim);
    throws += anim == "attack2" && !wasThrowing;
    wasThrowing = anim == "attack2";
    strikesWhileHard += pc->attack && !wasAttacking && !boss->isMet;
    wasAttacking = pc->attack;
    biggestHit = std::max(biggestHit, static_cast<int>(health - pc->HealthMaxPlayer));
    health = pc->HealthMaxPlayer;
  }
  EXPECT_FALSE(pc->PlayerisDeath);
  for (const char* a : {"attack1", "attack2", "attack3", "ulti", "met", "up"}) EXPECT_TRUE(shown.count(a)) << a;
  EXPECT_GE(throws, 2) << "two cycles";
  EXPECT_LT(biggestHit, 30000) << "a fireball landed";
  EXPECT_EQ(strikesWhileHard, 0) << "struck the boss while it could not be hurt";
  EXPECT_LT(boss->HealthMaxEnemy, full) << "struck while it lay tired";
}

// Bosses 5 and 6 beside the fighter: the bot slides through their blows (or soaks them in a
// skill), untouchable while it lasts, so most blows land on nothing.
class AutoplayBossBlows : public AutoplayStage {};

TEST_P(AutoplayBossBlows, MostBlowsLandOnNothing) {
  const Loadout l = GetParam();
  PlayerController* pc = start(l);
  ASSERT_NE(pc, nullptr);
  quietStage();
  const int type = l.stage == 50 ? 29 : 30;
  ink::GameObject* o =
      e.templates.instantiate("Enemy/" + std::to_string(type), pc->gameObject().position() + ink::Vec3{2.5f, 0, 0});
  ASSERT_NE(o, nullptr);
  GameManager::AllEnemy.emplace_back(o);
  auto* boss = o->GetComponent<EnemyController>();
  std::string error;
  ASSERT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "1", error));
  int blows = 0, landed = 0;
  std::string was;
  float health = pc->HealthMaxPlayer;
  for (int i = 0; i < 60 * 20 && !boss->isdeath && !pc->PlayerisDeath; ++i) {
    e.step();
    const std::string anim = boss->currentAnimation();
    blows += anim != was && anim.rfind("attack", 0) == 0;
    was = anim;
    landed += pc->HealthMaxPlayer < health - 1000;  // the fairy heals, the blows take thousands
    health = pc->HealthMaxPlayer;
  }
  EXPECT_GE(blows, 4);
  EXPECT_LT(landed * 2, blows) << landed << " of " << blows << " blows landed";
}

INSTANTIATE_TEST_SUITE_P(Bosses, AutoplayBossBlows,
                         ::testing::Values(Loadout{50, 8, 4, 4, 62}, Loadout{60, 9, 4, 4, 80}));

// `inkblade --autoplay --stage 1` headless: the bot plays and the run prints the result.
TEST(AutoplayCommandLine, PlaysTheStageAndPrintsItsResult) {
  const std::string cmd = std::string(INKBLADE_RUNNER INKBLADE_BINARY) +
                          " --headless --autoplay --seed 3 --stage 1 --weapon 0 --frames 12000 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    std::array<char, 4096> buf;
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    ::pclose(p);
  }
  EXPECT_NE(out.find("autoplay: stage 1 weapon 0 upgrade 0 level 1 won"), std::string::npos) << out;
}

}  // namespace
}  // namespace game::testing
