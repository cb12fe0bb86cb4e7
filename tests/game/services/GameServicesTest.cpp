/*
 * Starts a whole headless game on a temporary folder and checks the advert script commands, the
 * save and the analytics log. Game wires the engine, services and singletons together, then feeds
 * script text to a runner whose frame callback steps the engine. GameManager's values are static,
 * so Game resets them when it is built and again when it goes. The tests end one Game before they
 * read the files it leaves or start another on the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/script/ScriptRunner.h"
#include "game/services/AdsVideoController.h"
#include "game/services/GameServices.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"

namespace game {
namespace {

namespace fsys = std::filesystem;

// A whole game start: engine, services from the shipped settings plus a test layer, the
// persistent singletons, and a script runner with the advert commands.
struct Game {
  // The order matters. The log sink goes in first so that lines written during start-up are
  // caught. GameManager is reset before the services and singletons exist, because a reset after
  // them would wipe the values restored from a save.
  explicit Game(const fsys::path& dataDir, const std::string& settingsFile) : engine(Config(dataDir)) {
    previous = ink::setLogSink([this](std::string_view l) { log.emplace_back(l); });
    GameManager::ResetToInitialValues();
    services = std::make_unique<GameServices>(engine, settingsFile);
    RegisterServiceBindings(engine);
    engine.world.registerScene("LoadingSpash", [](ink::World& w) { CreateServiceSingletons(w); });
    engine.world.registerScene("Menu", [](ink::World&) {});
    engine.world.registerScene("SelectMap", [](ink::World&) {});
    engine.world.loadSceneNow("LoadingSpash");
  }
  // The world is shut down while the services and the log still exist. The sink captures this
  // object, so the previous one must be back before the log is destroyed.
  ~Game() {
    engine.world.shutdown();
    ink::setLogSink(previous);
    GameManager::ResetToInitialValues();
  }
  static ink::EngineConfig Config(const fsys::path& dir) {
    ink::EngineConfig c;
    c.dataDir = dir.string();
    c.headless = true;
    return c;
  }
  // Each call builds a new runner, but the output stream is shared, so its text adds up over
  // several runs. The result is 0 for a script that passes and 2 for a bad advert command.
  int run(const std::string& script) {
    ink::ScriptRunner::Context ctx{engine.world, engine.registry, &engine.touch, [this] { engine.step(); }, {}};
    ink::ScriptRunner runner(ctx, out);
    services->addScriptCommands(runner, out);
    return runner.runText(script);
  }

  // Members are destroyed in reverse order, so the engine outlives the services that were built
  // from it.
  ink::Engine engine;
  std::unique_ptr<GameServices> services;
  std::ostringstream out;
  std::vector<std::string> log;
  std::function<void(std::string_view)> previous;
};

class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs in parallel apart, and the removal below clears what an
    // earlier process with the same id left.
    dir = fsys::temp_directory_path() / ("inkblade_services_" + std::to_string(::getpid()));
    fsys::remove_all(dir);
    fsys::create_directories(dir);
    // No load delay and one-second adverts keep the scripts short. The temporary stream closes at
    // the end of the statement, so the file is complete before a Game reads it.
    std::ofstream(dir / "test-settings.json")
        << R"({"adverts":{"demo":{"load_delay_seconds":0,"rewarded_seconds":1,"interstitial_seconds":1}}})";
  }
  void TearDown() override { fsys::remove_all(dir); }
  fsys::path dir;
};

TEST_F(GameServicesTest, ScriptPlaysAnAdvertFlowAndSaves) {
  {
    Game g(dir, (dir / "test-settings.json").string());
    // Three outcomes are traced through lastCompletion: closing the advert early gives -1, having
    // no rewarded advert gives 0 and finishing one gives 1. The frames after each step let the
    // answer arrive before it is read.
    int status = g.run(
        "frames 2\n"
        "expect AdsVideoController.hasPendingCallback == false\n"
        "call AdsVideoController.ShowRewardedVideoWithCallback unlock_weapon\n"
        "ad state\n"
        "expect AdsVideoController.hasPendingCallback == true\n"
        "ad close\n"
        "frames 5\n"
        "expect AdsVideoController.lastCompletion == -1\n"
        "ad rewarded off\n"
        "call AdsVideoController.ShowRewardedVideoWithCallback unlock_weapon\n"
        "frames 1\n"
        "expect AdsVideoController.lastCompletion == 0\n"
        "ad rewarded on\n"
        "call AdsVideoController.ShowRewardedVideoWithCallback unlock_health\n"
        "ad finish\n"
        "frames 2\n"
        "expect AdsVideoController.lastCompletion == 1\n"
        "ad interstitial off\n"
        "ad loadfailures 2\n"
        "expect RemoteSettingsManager.ab_interstitial_ad_19_01 == 0\n"
        "set GameManager.TotalCoin 4321\n"
        "set GameManager.levelUpgrade[3] 2\n"
        "expect GameManager.ExpMaxlevelPlayer[88] == 800000\n"
        "call SaveGameController.SaveGame\n");
    EXPECT_EQ(status, 0) << g.out.str();
    EXPECT_NE(g.out.str().find("ad = rewarded unlock_weapon 1"), std::string::npos) << g.out.str();
    EXPECT_EQ(g.run("ad sideways\n"), 2);
    EXPECT_EQ(g.run("ad rewarded maybe\n"), 2);
    // No remote address in the shipped settings: one line naming the status.
    int lines = 0;
    for (const auto& l : g.log) lines += l.find("remote settings: dependencies unavailable") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
  EXPECT_TRUE(fsys::exists(dir / "save.json"));
  {
    // The constructor resets GameManager first, so 4321 and 2 can only have come from what the
    // first start saved in this folder.
    Game g(dir, "");
    EXPECT_EQ(GameManager::TotalCoin, 4321);
    EXPECT_EQ(GameManager::levelUpgrade[3], 2);
  }
}

TEST_F(GameServicesTest, ImpressionsReachTheAnalyticsFile) {
  {
    Game g(dir, (dir / "test-settings.json").string());
    EXPECT_EQ(g.run("frames 2\ncall AdsVideoController.ShowRewardedVideo shop_gold\nad finish\nframes 2\n"), 0);
  }
  // Read only after the Game above has been destroyed, so nothing is still writing to the file.
  std::ifstream in(dir / "analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find("\"event\":\"ad_impression_rewarded\""), std::string::npos) << line;
  EXPECT_NE(line.find("\"currency\":\"USD\""), std::string::npos);
  EXPECT_FALSE(std::getline(in, line));  // exactly one impression
}

}  // namespace
}  // namespace game
