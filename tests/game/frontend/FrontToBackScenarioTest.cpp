#include <gtest/gtest.h>

#include "game/frontend/FrontendGame.h"

namespace game {
namespace {

using testing::FrontendGame;

// A returning player's whole way, by taps alone: splash, title, map, a stage window, the
// loading screen, the stage, and back to the map through the pause panel.
TEST(FrontToBackScenarioTest, SplashMenuMapWindowLoadingStageAndBackToTheMap) {
  FrontendGame g;
  GameManager::Tutorial = 10;
  GameManager::key_stage = 4;
  EXPECT_EQ(g.scene(), "LoadingSpash");
  g.run("wait 2.1");
  ASSERT_EQ(g.scene(), "Menu");
  g.run("wait 2.6\ntap btn-start\nwait 0.3");
  ASSERT_EQ(g.scene(), "SelectMap");
  g.run("tap btn-select-map-1\nwait 1.4");
  EXPECT_EQ(g.get("WindowsStage.stage[0]"), "active");
  g.run("tap btn-stage-3\nframes 2");
  ASSERT_EQ(g.scene(), "Loading");
  EXPECT_EQ(GameManager::stage, 3);
  EXPECT_EQ(GameManager::map, 1);
  EXPECT_FALSE(GameManager::isHard);
  // The stage interstitial from stage 3 on: the player closes it. The loading screen's 5.5 s
  // run on game time, which stands still under the advert.
  g.run("wait 1.1\nad close\nwait 5.6");
  ASSERT_EQ(g.scene(), "GamePlay");
  g.run("wait 1\ntap Pause\nwait 0.5\ntap PauseMap\nwait 1");
  EXPECT_EQ(g.scene(), "SelectMap");
  EXPECT_EQ(g.get("MapController.MapEasy"), "active");
}

}  // namespace
}  // namespace game
