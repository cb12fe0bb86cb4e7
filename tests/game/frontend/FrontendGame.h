#pragma once
// A whole game for the front-end tests: the engine with every folder installed, the shipped
// settings under a test layer (adverts load at once, a video pays after 1 s), the persistent
// singletons from the splash, and taps through the script runner as a player's finger.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"

namespace game::testing {

class FrontendGame {
 public:
  explicit FrontendGame(const std::string& extraSettings = "") : dir_(MakeDir()), engine(Config(dir_, extraSettings)) {
    GameManager::ResetToInitialValues();
    GamePlayController::countPlayLevel = 0;
    game::hooks().install(engine);
    engine.world.loadSceneNow("LoadingSpash");
  }
  ~FrontendGame() {
    engine.world.shutdown();
    GameManager::ResetToInitialValues();
    GamePlayController::countPlayLevel = 0;
    std::filesystem::remove_all(dir_);
  }

  // Runs script lines ("tap btn-start", "wait 0.5", "ad finish"); fails the test on a script error.
  std::string run(const std::string& script) {
    std::ostringstream out;
    ink::ScriptRunner::Context ctx{engine.world, engine.registry, &engine.touch, [this] { engine.step(); }, {}};
    ink::ScriptRunner runner(ctx, out);
    services()->addScriptCommands(runner, out);
    auto status = runner.runText(script);
    EXPECT_NE(status, ink::ScriptRunner::Error) << out.str();
    return out.str();
  }
  void open(const std::string& scene) { engine.world.loadSceneNow(scene); }
  std::string get(const std::string& name) {
    std::string value, error;
    EXPECT_TRUE(engine.registry.get(engine.world, name, value, error)) << error;
    return value;
  }
  std::string scene() const { return engine.world.activeScene(); }
  ink::GameObject* find(const std::string& name) { return engine.world.find(name, true); }
  bool active(const std::string& name) {
    ink::GameObject* o = engine.world.find(name);
    return o != nullptr;
  }
  GameServices* services() { return engine.world.service<GameServices>(); }

 private:
  static std::filesystem::path MakeDir() {
    static int n = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("inkblade_frontend_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
  }
  static ink::EngineConfig Config(const std::filesystem::path& dir, const std::string& extra) {
    std::ofstream(dir / "test-settings.json")
        << R"({"adverts":{"demo":{"load_delay_seconds":0,"rewarded_seconds":1,"interstitial_seconds":1}})" << extra
        << "}";
    ink::EngineConfig c;
    c.dataDir = (dir / "data").string();
    c.settingsPath = (dir / "test-settings.json").string();
    c.headless = true;
    return c;
  }
  std::filesystem::path dir_;

 public:
  ink::Engine engine;
};

}  // namespace game::testing
