// A phone putting the game in the background: SDL's app events reach the game's own pause
// handling, which saves where the game saves and tells the advert service.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../frontend/FrontendGame.h"
#include "engine/app/Engine.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/save/SaveStore.h"
#include "game/services/GameServices.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

struct PhoneGame {
  explicit PhoneGame(const std::string& dataDir) : engine(config(dataDir)) {
    GameManager::ResetToInitialValues();
    services = std::make_unique<GameServices>(engine, "");
    for (const char* scene : {"Menu", "GamePlay"}) engine.world.registerScene(scene, CreateServiceSingletons);
  }
  ~PhoneGame() {
    engine.world.shutdown();
    GameManager::ResetToInitialValues();
  }
  static ink::EngineConfig config(const std::string& dataDir) {
    ink::EngineConfig c;
    c.dataDir = dataDir;
    return c;
  }
  // Sends one app event through SDL's queue and hands what comes out to the lifecycle.
  void send(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    while (SDL_PollEvent(&e)) lifecycle.handle(e);
    engine.step();
  }
  int savedCoins() {
    ink::SaveStore disk(engine.platform.dataDir());
    disk.load();
    return disk.GetInt("TotalCoin", -1);
  }

  ink::Engine engine;
  std::unique_ptr<GameServices> services;
  ink::AppLifecycle lifecycle{engine.world, &engine.touch};
};

class BackgroundPause : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    dir = (std::filesystem::temp_directory_path() / ("inkblade-bg-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    std::filesystem::remove_all(dir);
  }
  std::string dir;
};

TEST_F(BackgroundPause, DuringAStageTheGameSavesAndTheAdvertsPause) {
  PhoneGame g(dir);
  g.engine.world.loadSceneNow("GamePlay");
  g.engine.step();
  GameManager::TotalCoin = 4321;
  ASSERT_NE(g.savedCoins(), 4321);
  g.send(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_EQ(g.savedCoins(), 4321);
  EXPECT_TRUE(g.services->adverts->paused());
  g.send(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_FALSE(g.services->adverts->paused());
  EXPECT_EQ(GameManager::TotalCoin, 4321);  // coming back loads nothing over the live state
}

TEST_F(BackgroundPause, OnTheMenuNothingIsSavedButTheAdvertsStillPause) {
  PhoneGame g(dir);
  g.engine.world.loadSceneNow("Menu");
  g.engine.step();
  int before = g.savedCoins();
  GameManager::TotalCoin = 777;
  g.send(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_EQ(g.savedCoins(), before);
  EXPECT_TRUE(g.services->adverts->paused());
  g.send(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_FALSE(g.services->adverts->paused());
}

// The menu's social button opens the social app's page link; when the app takes the screen
// the phone sends the game to the background, so the web page is not opened as well.
TEST_F(BackgroundPause, SocialAppTakingTheScreenKeepsTheWebPageClosed) {
  testing::FrontendGame g(R"(,"social":{"app_link":"fb://page/1234","web_url":"https://social.example/inkblade"})");
  ink::AppLifecycle lifecycle(g.engine.world, &g.engine.touch);
  auto send = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    while (SDL_PollEvent(&e)) lifecycle.handle(e);
  };
  g.open("Menu");
  g.run("wait 0.1\ntap btn-social\nframes 2");
  send(SDL_APP_WILLENTERBACKGROUND);
  send(SDL_APP_DIDENTERFOREGROUND);
  g.run("wait 1.5");
  EXPECT_EQ(g.engine.platform.openedUrls(), std::vector<std::string>{"fb://page/1234"});
  // Without the app nothing leaves the screen, and the web page follows a second later.
  g.run("tap btn-social\nwait 1.2");
  EXPECT_EQ(g.engine.platform.openedUrls(),
            (std::vector<std::string>{"fb://page/1234", "fb://page/1234", "https://social.example/inkblade"}));
}

}  // namespace
}  // namespace game
