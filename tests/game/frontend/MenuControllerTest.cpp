/*
 * Drives the menu scene with short scripts and checks what a finger on its buttons changes: the
 * scene, the settings column, the music and sound flags, the rating flag and the links opened. A
 * test builds a FrontendGame, opens "Menu", then alternates run, which takes waits and taps as
 * text, with reads of the resulting state. GameManager's values are static and shared with the
 * game, so a test that needs special ones sets them between construction and open, and the scene
 * starts with them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "game/audio/AudioController.h"
#include "game/frontend/FrontendGame.h"

namespace game {
namespace {

using testing::FrontendGame;

float LocalY(FrontendGame& g, const std::string& name) { return g.find(name)->localPosition().y; }

TEST(MenuControllerTest, StartIsDeadDuringTheIntroAndOpensTheMapAFifthOfASecondAfterATouch) {
  FrontendGame g;
  g.open("Menu");
  // The tap at 2.3 s is refused, which run reports in its output. By the second tap 2.3 + 0.5 +
  // 0.3 = 3.1 s have passed and the button answers.
  std::string out = g.run("wait 2.3\ntap btn-start\nwait 0.5");
  EXPECT_NE(out.find("not tapped"), std::string::npos) << out;
  EXPECT_EQ(g.scene(), "Menu");
  g.run("wait 0.3\ntap btn-start\nwait 0.15");
  EXPECT_EQ(g.scene(), "Menu");
  // This makes 0.15 + 0.07 = 0.22 s since the touch, just past the fifth of a second that the
  // check before it falls short of.
  g.run("wait 0.07");
  EXPECT_EQ(g.scene(), "SelectMap");
}

TEST(MenuControllerTest, ThreeTouchesOnSettingsLeaveTheColumnOpen) {
  FrontendGame g;
  g.open("Menu");
  g.run("wait 0.1\ntap btn-setting\nwait 0.4\ntap btn-setting\nwait 0.4\ntap btn-setting\nwait 0.4");
  EXPECT_EQ(g.get("MenuController.a"), "3");
  EXPECT_FLOAT_EQ(LocalY(g, "btnMusic"), -0.9f);
  EXPECT_FLOAT_EQ(LocalY(g, "btnSound"), -1.8f);
  EXPECT_FLOAT_EQ(LocalY(g, "btn-rank"), -2.7f);
  g.run("tap btn-setting\nwait 0.4");
  EXPECT_FLOAT_EQ(LocalY(g, "btnMusic"), 0.0f);
  EXPECT_FLOAT_EQ(LocalY(g, "btn-rank"), 0.0f);
}

TEST(MenuControllerTest, MusicOffAtEntryShowsItsIconStaysSilentAndOneTouchTurnsItOn) {
  FrontendGame g;
  GameManager::key_music = 0;
  g.open("Menu");
  g.run("wait 0.1");
  EXPECT_EQ(g.get("MenuController.sound_music"), "active,inactive,inactive,active");
  ASSERT_NE(AudioController::Instance, nullptr);
  EXPECT_TRUE(AudioController::Instance->MusicBackground->mute());
  // The column is closed: the icon lies under the settings button, and the finger opens the column.
  std::string closed = g.run("tap btn-music-off\nwait 0.4");
  EXPECT_EQ(GameManager::key_music, 0) << closed;
  EXPECT_EQ(g.get("MenuController.a"), "1");
  // The same tap reaches the icon now, because the first one opened the column.
  g.run("tap btn-music-off\nwait 0.1");
  EXPECT_EQ(GameManager::key_music, 1);
  EXPECT_FALSE(AudioController::Instance->MusicBackground->mute());
  g.run("tap btn-sound-on\nwait 0.1");
  EXPECT_EQ(GameManager::key_sound, 0);
  EXPECT_EQ(g.get("MenuController.sound_music"), "inactive,active,active,inactive");
}

// A phone on which no link opens (no store app, no browser).
struct NoLinksPlatform : ink::Platform {
  int tries = 0;
  // Counts the attempt before answering false, so a link that was tried can be told from one that
  // was skipped.
  bool openUrl(const std::string&) override { return ++tries, false; }
  std::string systemLanguage() const override { return "en"; }
  void keepScreenAwake(bool) override {}
  std::string dataDir() const override { return ""; }
};

TEST(MenuControllerTest, RateIsRecordedEvenWhenTheStoreCannotOpen) {
  FrontendGame g;
  NoLinksPlatform phone;
  g.engine.world.setService<ink::Platform>(&phone);
  g.open("Menu");
  g.run("wait 0.1\ntap btn-rate\nwait 0.1");
  EXPECT_EQ(phone.tries, 1);
  EXPECT_EQ(GameManager::rate, 1);
  EXPECT_EQ(g.get("MenuController.OnUserAttemptToRate"), "true");
}

TEST(MenuControllerTest, SocialPageFallsBackToTheWebOnlyWhenTheAppDoesNotTakeOver) {
  FrontendGame g(
      R"(,"social":{"app_link":"https://social.example/app/inkblade","web_url":"https://social.example/inkblade"})");
  g.open("Menu");
  g.run("wait 0.1\ntap btn-social\nwait 0.9");
  EXPECT_EQ(g.engine.platform.openedUrls(), std::vector<std::string>{"https://social.example/app/inkblade"});
  // The web page comes between 0.9 and 1.1 s after the tap, the time the app has to take the
  // screen.
  g.run("wait 0.2");
  EXPECT_EQ(g.engine.platform.openedUrls().size(), 2u);
  EXPECT_EQ(g.engine.platform.openedUrls().back(), "https://social.example/inkblade");
  // This time the social app takes the screen: the game is paused, no second page opens.
  g.run("tap btn-social");
  g.engine.world.broadcastApplicationPause(true);
  // Longer than the wait that brought up the web page before, so a total of three means that just
  // the app link was added.
  g.run("wait 1.5");
  EXPECT_EQ(g.engine.platform.openedUrls().size(), 3u);
}

TEST(MenuControllerTest, FirstRunLendsTheSwordAtFullStrengthOnly) {
  for (int tutorial : {0, 10}) {
    FrontendGame g;
    GameManager::Tutorial = tutorial;
    g.open("Menu");
    g.run("wait 0.1");
    EXPECT_EQ(GameManager::levelUpgrade[4], tutorial == 0 ? 5 : -1) << "tutorial " << tutorial;
  }
}

}  // namespace
}  // namespace game
