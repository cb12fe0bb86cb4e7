// The stage's small parts on their own (camera, render order, hands) and the spawner's use of
// the pool on the whole game.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ActionRouter.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/Game.h"
#include "game/controls/ControlActions.h"
#include "game/enemies/EnemyController.h"
#include "game/frontend/HandController.h"
#include "game/frontend/HandMoveTut.h"
#include "game/player/PlayerController.h"
#include "game/stage/CameraFollow.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/SortLayerInGame.h"
#include "game/stage/SpawnEnemy.h"
#include "game/stage/StageLaunch.h"
#include "game/stage/SystemLose.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

TEST(CameraFollow, KeepsTheFighterOffsetWithinTheStage) {
  ink::Engine engine;
  ink::GameObject& fighter = engine.world.create("Player");
  auto& follow = engine.world.create("Camera").AddComponent<CameraFollow>();
  follow.Player = fighter;
  follow.offset = {1.0f, 5.0f, 0.0f};
  for (auto [x, cameraX] : {std::pair{-6.0f, 0.0f}, {3.0f, 0.0f}, {8.5f, 5.5f}, {17.0f, 14.0f}, {40.0f, 14.0f}}) {
    fighter.setPosition({x, -2.0f, 0});
    engine.step();
    EXPECT_FLOAT_EQ(engine.camera.position.x, cameraX) << "fighter at " << x;
    EXPECT_FLOAT_EQ(engine.camera.position.y, 0.0f);
  }
}

TEST(SortLayerInGame, PutsLineAndTrailOnItsLayer) {
  ink::Engine engine;
  ink::GameObject& obj = engine.world.create("Arrow");
  auto& line = obj.AddComponent<ink::LineRenderer>();
  auto& trail = obj.AddComponent<ink::TrailRenderer>();
  auto& sort = obj.AddComponent<SortLayerInGame>();
  sort._name = "Effect";
  sort.index = 4;
  engine.step();
  EXPECT_EQ(line.sortingLayer, "Effect");
  EXPECT_EQ(line.orderInLayer, 4);
  EXPECT_EQ(trail.sortingLayer, "Effect");
  EXPECT_EQ(trail.orderInLayer, 4);
}

TEST(HandController, BobsInRealTimeWhileTheGameIsPaused) {
  ink::Engine engine;
  ink::GameObject& hand = engine.world.create("Hand");
  hand.setPosition({2.0f, 1.0f, 0});
  hand.SetActive(false);
  hand.AddComponent<HandController>().type = 1;
  hand.SetActive(true);
  engine.world.time().timeScale = 0;
  for (int i = 0; i < 30; ++i) engine.step();  // half a second of real time: at the bottom
  EXPECT_NEAR(hand.position().y, 0.7f, 0.02f);
  for (int i = 0; i < 30; ++i) engine.step();  // and back up
  EXPECT_NEAR(hand.position().y, 1.0f, 0.02f);
  // Told where to go, it bobs to that height instead.
  hand.GetComponent<HandController>()->Move(-1.0f);
  for (int i = 0; i < 30; ++i) engine.step();
  EXPECT_NEAR(hand.position().y, -1.0f, 0.02f);
}

TEST(HandMoveTut, SlidesToItsPointAndStartsOver) {
  ink::Engine engine;
  ink::GameObject& target = engine.world.create("Shop");
  target.setPosition({5.0f, 0, 0});
  ink::GameObject& hand = engine.world.create("Hand");
  hand.AddComponent<HandMoveTut>().posMove = target;
  engine.runFor(0.4);
  EXPECT_GT(hand.position().x, 1.0f);
  EXPECT_LT(hand.position().x, 5.0f);
  float furthest = 0;
  for (int i = 0; i < 30; ++i) {
    engine.step();
    furthest = std::max(furthest, hand.position().x);
  }
  EXPECT_NEAR(furthest, 5.0f, 0.1f);
  EXPECT_LT(hand.position().x, 2.0f);  // a tenth of a second into the next slide
}

// The whole game on a given stage, its first frame run.
struct StageGame {
  explicit StageGame(int stage) {
    GameManager::ResetToInitialValues();
    hooks().install(engine);
    engine.world.loadSceneNow("LoadingSpash");
    StageLaunch(stage, false, -1).apply();
    engine.world.loadSceneNow("GamePlay");
    engine.step();
    spawner = engine.world.findObjectOfType<SpawnEnemy>();
  }
  ~StageGame() {
    engine.world.shutdown();
    GameManager::ResetToInitialValues();
  }
  std::vector<EnemyController*> live() { return engine.world.findObjectsOfType<EnemyController>(); }
  // A key pressed and let go, a frame each.
  void press(ink::Action a) {
    engine.actions.press(a);
    engine.step();
    engine.actions.release(a);
    engine.step();
  }
  ink::Engine engine;
  SpawnEnemy* spawner = nullptr;
};

TEST(SpawnEnemy, TableWavesComeFromThePoolReinforcementsAreNew) {
  StageGame g(10);
  ASSERT_NE(g.spawner, nullptr);
  // Every type of the stage built once and put back.
  EXPECT_EQ(g.spawner->listTam, (std::vector<int>{0, 4, 5, 2, 3, 1, 12, 13, 14, 20, 6, 25}));
  EXPECT_EQ(g.engine.pool.idleCount("Enemy/25"), 1u);
  EXPECT_TRUE(g.live().empty());
  g.spawner->countWave = 6;                                                     // the boss's wave next
  g.engine.world.findObjectOfType<PlayerController>()->HealthMaxPlayer = 1e8f;  // it stands through it
  g.engine.runFor(10.5);
  auto enemies = g.live();
  ASSERT_EQ(enemies.size(), 9u);
  int pooled = 0;
  for (EnemyController* e : enemies) pooled += g.engine.pool.isSpawned(e->objectId()) ? 1 : 0;
  EXPECT_EQ(pooled, 6);  // the wave; the three reinforcements are new instances
}

TEST(SpawnEnemy, EndlessEnemiesTakeTheTierHealth) {
  StageGame g(61);
  ASSERT_NE(g.spawner, nullptr);
  g.spawner->tangMau = 2.5f;
  g.engine.runFor(2.1);
  auto enemies = g.live();
  ASSERT_EQ(enemies.size(), 1u);
  // The same type made plainly at this stage, for its unscaled health.
  ink::GameObject* plain = g.engine.templates.instantiate("Enemy/" + std::to_string(enemies[0]->typeOfEnemy));
  ASSERT_NE(plain, nullptr);
  auto* reference = plain->GetComponent<EnemyController>();
  EXPECT_FLOAT_EQ(enemies[0]->localHealthEnemy, 2.5f * reference->localHealthEnemy);
  EXPECT_FLOAT_EQ(enemies[0]->HealthMaxEnemy, 2.5f * reference->HealthMaxEnemy);
  g.spawner->InstanceBossEndless(28, 2.0f);
  EnemyController* boss = nullptr;
  for (EnemyController* e : g.live())
    if (e->typeOfEnemy == 28) boss = e;
  ASSERT_NE(boss, nullptr);
  ink::GameObject* plainBoss = g.engine.templates.instantiate("Enemy/28");
  EXPECT_FLOAT_EQ(boss->localHealthEnemy, 2.0f * plainBoss->GetComponent<EnemyController>()->localHealthEnemy);
}

TEST(SpawnEnemy, EndlessKillsKeepTheSpawnersBooksBounded) {
  // The endless mode makes a new instance for every enemy and destroys it after its death:
  // the spawner must not keep an entry for each one it ever counted.
  StageGame g(61);
  ASSERT_NE(g.spawner, nullptr);
  auto* fighter = g.engine.world.findObjectOfType<PlayerController>();
  const int killsBefore = GameManager::Key_numberkill;
  size_t mostTracked = 0;
  for (int second = 0; second < 240; ++second) {
    fighter->HealthMaxPlayer = 1e9f;
    g.engine.runFor(1.0);
    for (EnemyController* e : g.live())
      if (!e->isdeath) e->Hit_Player(1000000000, true, 1);
    mostTracked = std::max(mostTracked, g.spawner->trackedEnemies());
  }
  ASSERT_GT(GameManager::Key_numberkill - killsBefore, 400);
  EXPECT_LE(mostTracked, 160u);
}

TEST(GamePlayKeys, PressTheSameButtonsAsFingers) {
  StageGame g(5);
  auto press = [&g](ink::Action a) { g.press(a); };
  press(GameAction::Speed);
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 1.3f);
  press(GameAction::Speed);
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 1.0f);
  press(GameAction::Pause);
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 0.0f);
  press(GameAction::Speed);  // under the panel: not pressed
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 0.0f);
  press(GameAction::Pause);  // the same key continues
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 1.0f);
  press(GameAction::Speed);
  press(GameAction::Pause);
  press(GameAction::Pause);  // back at normal speed, and the button says so
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 1.0f);
  EXPECT_EQ(g.engine.world.find("Speed")->GetComponent<ink::SpriteRenderer>()->sprite(), "x1");
  press(GameAction::Speed);  // one press makes it fast again
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 1.3f);
  press(GameAction::Speed);
  // The first-run tutorial locks the pause button for keys too.
  GameManager::Tutorial = 0;
  g.engine.world.loadSceneNow("GamePlay");
  g.engine.step();
  press(GameAction::Pause);
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 1.0f);
}

TEST(GamePlayKeys, TheWinPanelTakesTheStageKeys) {
  StageGame g(5);
  auto press = [&g](ink::Action a) { g.press(a); };
  auto* player = g.engine.world.findObjectOfType<PlayerController>();
  ASSERT_NE(player, nullptr);
  player->HealthMaxPlayer = player->healthLocal / 2;  // hurt: a potion would be drunk
  ASSERT_NE(g.spawner, nullptr);
  g.spawner->CheckWinStage();
  press(GameAction::Pause);  // the slow motion is not paused
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 0.5f);
  g.engine.runFor(2.6);
  auto* controller = g.engine.world.findObjectOfType<GamePlayController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(controller->systemWin->activeSelf());
  const int potions = GameManager::numberHealth;
  press(GameAction::Potion);
  EXPECT_EQ(GameManager::numberHealth, potions);
  press(GameAction::Pause);
  EXPECT_FALSE(controller->systemPause->activeSelf());
  EXPECT_FLOAT_EQ(g.engine.world.time().timeScale, 1.0f);
}

TEST(HandController, TheWinPanelHandPointsAtTheMapButton) {
  StageGame g(1);
  GameManager::Tutorial = 0;  // the first-run stage
  g.engine.world.loadSceneNow("GamePlay");
  g.engine.step();
  auto* spawner = g.engine.world.findObjectOfType<SpawnEnemy>();
  ASSERT_NE(spawner, nullptr);
  spawner->CheckWinStage();
  g.engine.runFor(4.0);  // the panel has opened
  ink::GameObject* hand = g.engine.world.find("WinHand");
  ink::GameObject* map = g.engine.world.find("Map");
  ASSERT_TRUE(hand && map);
  ASSERT_TRUE(hand->activeInHierarchy());
  // At the button's left, pointing right at it (clear of the reward rows above), bobbing 22 px.
  EXPECT_NEAR(hand->position().y, map->position().y, 25.0f);
  const float aside = map->position().x - hand->position().x;
  EXPECT_GT(aside, 60.0f);
  EXPECT_LT(aside, 115.0f);
  EXPECT_FLOAT_EQ(hand->rotation(), -90.0f);
}

TEST(GamePlayHud, TheStageLabelSitsBelowTheBars) {
  StageGame g(5);
  ink::GameObject* caption = g.engine.world.find("StageCaption");
  ink::GameObject* exp = g.engine.world.find("ExpBarFrame");
  ASSERT_TRUE(caption && exp);
  // Design pixels, the same at every aspect: a narrow screen brings the centre
  // under the bars, so the label must clear them in height.
  const float captionTop = caption->position().y + 22.0f * 0.6f;
  const float barBottom = exp->position().y - exp->GetComponent<ink::SpriteRenderer>()->size.y / 2;
  EXPECT_LT(captionTop, barBottom);
}

TEST(GamePlayHud, TheLosePanelCoversTheTutorialHandsAndThePauseCoversIt) {
  StageGame g(1);
  GameManager::Tutorial = 0;  // the first-run stage, its hands on the HUD
  g.engine.world.loadSceneNow("GamePlay");
  g.engine.step();
  g.press(GameAction::Attack);
  ink::GameObject* hand = g.engine.world.find("HandSkill1");
  ASSERT_TRUE(hand && hand->activeInHierarchy());
  auto* player = g.engine.world.findObjectOfType<PlayerController>();
  ASSERT_NE(player, nullptr);
  player->Hit_Enemy(100000000);
  g.engine.step();
  auto* lose = g.engine.world.findObjectOfType<SystemLose>();
  ASSERT_NE(lose, nullptr);
  ink::GameObject* dim = lose->gameObject().findChild("Dim");
  ink::GameObject* pauseDim = g.engine.world.find("systemPause", true)->findChild("Dim");
  ASSERT_TRUE(dim && pauseDim);
  const int order = dim->GetComponent<ink::SpriteRenderer>()->orderInLayer;
  for (const char* over : {"HandSkill1", "goldBonus"})
    EXPECT_GT(order, g.engine.world.find(over, true)->GetComponent<ink::SpriteRenderer>()->orderInLayer) << over;
  EXPECT_LT(order, pauseDim->GetComponent<ink::SpriteRenderer>()->orderInLayer);
}

}  // namespace
}  // namespace game
