#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

namespace fsys = std::filesystem;
using G = GameManager;

// One run of the program on a data folder, played through the script runner's taps.
class GameRun {
 public:
  explicit GameRun(const fsys::path& dir) : engine(Config(dir)) {
    G::ResetToInitialValues();
    GamePlayController::countPlayLevel = 0;
    hooks().install(engine);
    engine.world.loadSceneNow("LoadingSpash");
  }
  ~GameRun() {
    engine.world.broadcastApplicationQuit();  // the player closes the game
    engine.world.shutdown();
    G::ResetToInitialValues();
    GamePlayController::countPlayLevel = 0;
  }
  // Runs script lines; a script error fails the test.
  std::string play(const std::string& script) {
    std::ostringstream out;
    ink::ScriptRunner runner({engine.world, engine.registry, &engine.touch, [this] { engine.step(); }, {}}, out);
    engine.world.service<GameServices>()->addScriptCommands(runner, out);
    EXPECT_NE(runner.runText(script), ink::ScriptRunner::Error) << out.str();
    return out.str();
  }
  // Taps `name` every `seconds` until `done` holds or `limit` seconds have gone.
  template <class Done>
  bool tapUntil(const std::string& name, float seconds, float limit, Done done) {
    for (float t = 0; t < limit && !done(); t += seconds) play("tap " + name + "\nwait " + std::to_string(seconds));
    return done();
  }
  std::string scene() const { return engine.world.activeScene(); }

  static ink::EngineConfig Config(const fsys::path& dir) {
    std::ofstream(dir / "test-settings.json")
        << R"({"adverts":{"demo":{"load_delay_seconds":0,"rewarded_seconds":1,"interstitial_seconds":1}}})";
    ink::EngineConfig c;
    c.dataDir = (dir / "data").string();
    c.settingsPath = (dir / "test-settings.json").string();
    c.headless = true;
    return c;
  }

  ink::Engine engine;
};

// Fights the stage now loaded to its win, as a player does: turns toward the nearest enemy
// (a short press of the walk button on its side), strikes, and fires the skills now and then.
void winStage(GameRun& r) {
  for (int turn = 0; turn < 2000 && !G::isWin; ++turn) {
    ink::GameObject* fighter = r.engine.world.findWithTag("Player");
    ink::GameObject* enemy = nullptr;
    for (const auto& e : G::AllEnemy)
      if (e && (!enemy || std::abs(e->position().x - fighter->position().x) <
                              std::abs(enemy->position().x - fighter->position().x)))
        enemy = e.get();
    if (fighter && enemy) {
      float dx = enemy->position().x - fighter->position().x;
      const char* side = dx < 0 ? "Left" : "Right";
      r.play(std::string("down ") + side + (std::abs(dx) > 1.6f ? "\nwait 0.3\n" : "\nframes 1\n") + "up " + side);
    }
    r.play(turn % 8 == 7 ? "tap Skill1\nwait 0.4" : "tap Attack\nwait 0.25");
  }
  ASSERT_TRUE(G::isWin) << "stage " << G::stage;
  // Slow motion, then the win panel.
  for (int i = 0; i < 100 && !r.engine.world.find("Map"); ++i) r.play("wait 0.1");
  ASSERT_NE(r.engine.world.find("Map"), nullptr) << "no win panel";
  r.play("wait 1");  // the panel unfolds
}

TEST(FirstRunJourney, FromAFreshInstallThroughBothShopLessonsAndBackAfterARestart) {
  fsys::path dir = fsys::temp_directory_path() / ("inkblade_journey_" + std::to_string(::getpid()));
  fsys::remove_all(dir);
  fsys::create_directories(dir);
  {
    GameRun r(dir);
    r.play("wait 2.1");
    ASSERT_EQ(r.scene(), "Menu");
    r.play("wait 2.6\ntap btn-start\nwait 0.5");
    ASSERT_EQ(r.scene(), "SelectMap");
    EXPECT_EQ(G::indexVukhi, 4);  // the lent sword
    r.play("tap btn-select-map-1\nwait 1.4\ntap btn-stage-1\nwait 6");
    ASSERT_EQ(r.scene(), "GamePlay");

    // The in-stage lessons: attack, skill 1, skill 2, slide.
    r.play("wait 1\ntap Attack\nwait 0.5");
    EXPECT_EQ(G::number_tutorial, 3);
    ASSERT_TRUE(r.tapUntil("Skill1", 1.0f, 60.0f, [] { return G::number_tutorial == 4; }));
    ASSERT_TRUE(r.tapUntil("Skill2", 1.0f, 60.0f, [] { return G::number_tutorial == 5; }));
    ASSERT_TRUE(r.tapUntil("Slide", 1.0f, 10.0f, [] { return G::number_tutorial == 6; }));
    winStage(r);
    EXPECT_EQ(G::Tutorial, 1);
    r.play("tap Map\nwait 1");
    ASSERT_EQ(r.scene(), "SelectMap");
    EXPECT_EQ(G::indexVukhi, 0);
    EXPECT_EQ(G::levelUpgrade[4], -1);

    // The shop's upgrade lesson.
    r.play("tap btn-go-shop\nwait 1");
    ASSERT_EQ(r.scene(), "shop");
    r.play("tap btnBuyWeapon0\nwait 0.2");
    EXPECT_EQ(G::levelUpgrade[0], 1);
    EXPECT_EQ(G::Tutorial, 2);
    r.play("tap btn-back\nwait 1\nad close\nwait 0.5");
    ASSERT_EQ(r.scene(), "SelectMap");

    // Another stage, with the fists, its reward doubled by a video.
    r.play("tap btn-select-map-1\nwait 1.4\ntap btn-stage-2\nwait 6");
    ASSERT_EQ(r.scene(), "GamePlay");
    EXPECT_EQ(G::Tutorial, 3);
    winStage(r);
    int before = G::TotalCoin;
    std::string x2 = r.play("tap X2\nwait 0.2\nad state\nad finish\nwait 1");
    EXPECT_GT(G::TotalCoin, before) << x2;
    r.play("tap Map\nwait 1\nad close\nwait 0.5");
    ASSERT_EQ(r.scene(), "SelectMap");
    // Still short of the staff: gold videos in the shop, which opens without its lesson then.
    for (int visit = 0; visit < 3 && G::TotalCoin <= 8999; ++visit) {
      r.play("tap btn-go-shop\nwait 1");
      ASSERT_EQ(r.scene(), "shop");
      EXPECT_EQ(r.play("tap downgold\nwait 0.2\ntap goldVideo\nwait 0.2\nad finish\nwait 1"), "");
      r.play("tap btn-back\nwait 1\nad close\nwait 0.5");
      ASSERT_EQ(r.scene(), "SelectMap");
    }
    ASSERT_GT(G::TotalCoin, 8999);

    // The weapon lesson: buy the staff, pick its row, equip it.
    r.play("tap btn-go-shop\nwait 1");
    ASSERT_EQ(r.scene(), "shop");
    r.play("tap btnBuyWeapon1\nwait 0.2\ntap content-item2\nwait 0.2\ntap btnEquip\nwait 0.2");
    EXPECT_EQ(G::levelUpgrade[1], 0);
    EXPECT_EQ(G::indexVukhi, 1);
    EXPECT_EQ(G::Tutorial, 10);
  }
  {
    GameRun again(dir);
    EXPECT_EQ(G::Tutorial, 10);
    EXPECT_EQ(G::levelUpgrade[0], 1);
    EXPECT_EQ(G::levelUpgrade[1], 0);
    EXPECT_EQ(G::levelUpgrade[4], -1);
    EXPECT_EQ(G::indexVukhi, 1);
    EXPECT_GE(G::key_stage, 3);
    EXPECT_EQ(G::BonusStage[1], 0);
  }
  fsys::remove_all(dir);
}

}  // namespace
}  // namespace game
