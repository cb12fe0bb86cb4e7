#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "game/Game.h"

namespace game {
namespace {

// The real scenes on a headless engine: the splash starts the title theme, a stage picks a
// fight track, and the menus that follow leave it playing where it has got to.
TEST(MusicThroughScenes, LastFightTrackPlaysOnIntoTheMenus) {
  ink::EngineConfig cfg;
  cfg.seed = 3;
  ink::Engine engine(cfg);
  engine.loadAudio();
  hooks().install(engine);
  engine.audio->assets().waitForMusic(engine.audio->device());
  ink::MusicSource& music = engine.audio->device().music();
  engine.world.loadSceneNow("LoadingSpash");
  engine.step();
  EXPECT_EQ(music.track(), "title");
  engine.world.loadSceneNow("GamePlay");
  engine.step();
  const std::string fight = music.track();
  ASSERT_EQ(fight.rfind("gameplay", 0), 0u) << fight;
  for (int i = 0; i < 60; ++i) engine.step();
  const double at = music.position();
  EXPECT_GT(at, 0.9);
  for (const char* menu : {"SelectMap", "Menu"}) {
    SCOPED_TRACE(menu);
    ASSERT_TRUE(engine.world.loadSceneNow(menu));
    for (int i = 0; i < 30; ++i) engine.step();
    EXPECT_EQ(music.track(), fight);
    EXPECT_TRUE(music.isPlaying());
  }
  EXPECT_NEAR(music.position(), at + 1.0, 0.05);  // one second later, never restarted
  engine.world.broadcastApplicationQuit();
}

}  // namespace
}  // namespace game
