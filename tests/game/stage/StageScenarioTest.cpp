// Stage-play scenarios as scripts (tests/game/stage/scenarios/*.txt), each played on the whole
// game: the real scenes, fighter and enemies, started the way `inkblade --stage N` starts.
//
// Header lines of a script:
//   #! args: --stage 10 --hard --weapon 4   the command line of the run
//   #! remote: 2 1                           remote settings ab_interstitial_ad, ..._19_01
//   #! adverts: interstitial off             no interstitial ever loads
// Commands added to the script language for these tests:
//   kill TYPE | kill all      a lethal blow to every live enemy of that type, as a weapon gives it
//   expect_ad KIND [PLACE]    the advert on screen: none, interstitial or rewarded
//   expect_saved KEY VALUE    the integer the save store holds under KEY
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "BuildPaths.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/GameOptions.h"
#include "game/enemies/EnemyController.h"
#include "game/services/GameServices.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/StageLaunch.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

namespace fsys = std::filesystem;

fsys::path scenarioDir() { return fsys::path(INKBLADE_ASSET_DIR).parent_path() / "tests/game/stage/scenarios"; }

std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fsys::directory_iterator(scenarioDir()))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The "#! key: value" lines of a script.
std::map<std::string, std::string> headers(const std::string& script) {
  std::map<std::string, std::string> out;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("#! ", 0) == 0)
      if (size_t colon = line.find(':'); colon != std::string::npos)
        out[line.substr(3, colon - 3)] = line.substr(colon + 1 + (colon + 1 < line.size() && line[colon + 1] == ' '));
  return out;
}

class StageScenario : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    GamePlayController::countPlayLevel = 0;
    dir = fsys::temp_directory_path() / ("inkblade_stage_" + GetParam() + "_" + std::to_string(::getpid()));
    fsys::remove_all(dir);
    fsys::create_directories(dir);
    previous = ink::setLogSink([this](std::string_view l) { log += std::string(l) + "\n"; });
  }
  void TearDown() override {
    ink::setLogSink(previous);
    GameManager::ResetToInitialValues();
    fsys::remove_all(dir);
  }

  std::string settingsFile(const std::string& remote, const std::string& adverts) {
    std::string url;
    if (!remote.empty()) {
      int ab = 0, inStage = 0;
      std::istringstream(remote) >> ab >> inStage;
      std::ofstream(dir / "remote.json") << "{\"" << RemoteSettingsManager::key_ab_interstitial_ad << "\": " << ab
                                         << ", \"" << RemoteSettingsManager::key_ab_interstitial_ad_19_01
                                         << "\": " << inStage << "}";
      url = "file://" + (dir / "remote.json").string();
    }
    fsys::path file = dir / "settings.json";
    std::ofstream(file) << R"({"adverts":{"demo":{"load_delay_seconds":0,"interstitial_seconds":1,)"
                        << R"("rewarded_seconds":1,"interstitial_available":)"
                        << (adverts == "interstitial off" ? "false" : "true") << R"(}},"remote_settings_url":")" << url
                        << "\"}";
    return file.string();
  }

  static bool addCommands(ink::ScriptRunner& runner, GameServices& services, ink::World& world) {
    runner.addCommand("kill", [&world](const std::vector<std::string>& a, std::string& error) {
      int type = -1;
      if (a.empty() || (a[0] != "all" && !ink::parseValue(a[0], type))) {
        error = "kill: expected a type id or all";
        return false;
      }
      for (EnemyController* e : world.findObjectsOfType<EnemyController>())
        if (!e->isdeath && (type < 0 || e->typeOfEnemy == type)) e->Hit_Player(100000000, true, 2);
      world.flushPending();
      return true;
    });
    runner.addCommand("expect_ad", [&services](const std::vector<std::string>& a, std::string& error) {
      const auto& o = services.adverts->overlay();
      using K = ink::AdvertOverlayState::Kind;
      std::string kind = o.kind == K::Interstitial ? "interstitial" : o.kind == K::Rewarded ? "rewarded" : "none";
      if (a.empty() || kind != a[0] || (a.size() > 1 && o.placement != a[1])) {
        error = "advert on screen is " + kind + " " + o.placement;
        return false;
      }
      return true;
    });
    runner.addCommand("expect_saved", [&services](const std::vector<std::string>& a, std::string& error) {
      int want = 0;
      if (a.size() < 2 || !ink::parseValue(a[1], want)) {
        error = "expect_saved: expected KEY VALUE";
        return false;
      }
      int have = services.save->GetInt(a[0], -999999);
      if (have != want) error = "saved " + a[0] + " is " + std::to_string(have) + ", expected " + a[1];
      return have == want;
    });
    return true;
  }

  fsys::path dir;
  std::string log;
  std::function<void(std::string_view)> previous;
};

TEST_P(StageScenario, Plays) {
  std::ifstream file(scenarioDir() / (GetParam() + ".txt"));
  ASSERT_TRUE(file) << GetParam();
  std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto head = headers(script);

  std::vector<std::string> words = {"inkblade"};
  std::istringstream args(head["args"]);
  for (std::string w; args >> w;) words.push_back(w);
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  ink::AppOptions engineOptions;
  GameOptions options;
  std::string error;
  ASSERT_TRUE(parseCommandLine(static_cast<int>(argv.size()), argv.data(), engineOptions, options, error)) << error;

  ink::EngineConfig cfg;
  cfg.seed = 7;
  cfg.dataDir = dir.string();
  cfg.settingsPath = settingsFile(head["remote"], head["adverts"]);
  ink::Engine engine(cfg);
  hooks().install(engine);
  auto* services = engine.world.service<GameServices>();
  ASSERT_NE(services, nullptr);

  // The first scene with the game standing still until the remote settings have arrived, as
  // they would have on a phone long before a stage starts; then the stage is launched.
  engine.world.loadSceneNow("LoadingSpash");
  engine.world.time().timeScale = 0;
  using Clock = std::chrono::steady_clock;
  for (auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;) {
    engine.step();
    auto* rs = RemoteSettingsManager::singleton;
    if (!rs || rs->state() == RemoteSettingsManager::State::Activated ||
        rs->state() == RemoteSettingsManager::State::Stopped)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!head["remote"].empty()) {
    ASSERT_EQ(RemoteSettingsManager::singleton->state(), RemoteSettingsManager::State::Activated);
  }
  if (options.stage > 0) {
    StageLaunch(options.stage, options.hard, options.weapon).apply();
    engine.world.loadSceneNow("GamePlay");
    engine.step();  // its first frame
  }

  std::ostringstream out;
  ink::ScriptRunner runner({engine.world, engine.registry, &engine.touch, [&] { engine.step(); }, {}}, out);
  services->addScriptCommands(runner, out);
  addCommands(runner, *services, engine.world);
  int status = runner.runText(script);
  EXPECT_EQ(status, ink::ScriptRunner::Ok) << out.str() << "\nlog:\n" << log.substr(0, 4000);
  engine.world.shutdown();
}

INSTANTIATE_TEST_SUITE_P(Scripts, StageScenario, ::testing::ValuesIn(scenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace game
