/*
 * Checks the gift offer that pays for watching a video, on the map and in the panel used during
 * play. A panel draws coins or potions when it comes up, and the unlocked stage sets the amount.
 * The tests read the draw from randomMau or GameManager::BonusGift, finish the video by script and
 * compare the counters before and after. BonusGift is shared by the panels, so the one set up last
 * overwrites it. FrontendGame resets GameManager when built, so progress must be set after that
 * and before a panel opens.
 */
#include <gtest/gtest.h>

#include "engine/scene/Renderer.h"
#include "game/frontend/FrontendGame.h"
#include "game/frontend/GiftControllerGamePlay.h"
#include "game/frontend/GiftPanels.h"

namespace game {
namespace {

using testing::FrontendGame;

// Opens the map's gift panel until its draw comes out as `kind` (1 potions, 0 coins); the
// draw is seeded, so the number of tries is the same on every run.
void OpenGiftDrawn(FrontendGame& g, int kind) {
  for (int tries = 0; tries < 32; ++tries) {
    // Loading the scene again gives a new panel and with it a new draw.
    g.open("SelectMap");
    g.run("frames 2\ntap Gift\nframes 2");
    if (g.get("GiftController.randomMau") == std::to_string(kind)) return;
  }
  // FAIL leaves only this helper; the calling test runs on with the last panel, so its later
  // checks may fail as well.
  FAIL() << "the draw never gave " << kind;
}

TEST(GiftOfferTest, GiftSizeFollowsTheUnlockedStage) {
  struct Case {
    int keyStage, kind;
    int picture;            // entry of `bonus` shown
    int coins, small, big;  // what watching the video adds
  };
  // At stage 25 the potion draw shows bonus[2] and adds 3 small ones. 54 and 55 sit on either side
  // of a step from 2 big potions to 3.
  const Case cases[] = {
      {25, 1, 2, 0, 3, 0}, {54, 1, 3, 0, 0, 2}, {55, 1, 4, 0, 0, 3}, {7, 0, 0, 1000, 0, 0}, {51, 0, 0, 8000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyStage);
    FrontendGame g;
    GameManager::Tutorial = 10;
    GameManager::key_stage = c.keyStage;
    OpenGiftDrawn(g, c.kind);
    EXPECT_EQ(g.get("GiftController.bonus[" + std::to_string(c.picture) + "]"), "active");
    if (c.kind == 0) {
      EXPECT_EQ(g.get("GiftController.texhMeshcoin"), std::to_string(c.coins));
    }
    // Read after the draw and before the video, since a new game does not start from zero.
    int coins = GameManager::TotalCoin, small = GameManager::numberHealth, big = GameManager::numberBigHealth;
    g.run("tap btn-gift-video\nframes 1\nad finish\nframes 2");
    EXPECT_EQ(GameManager::TotalCoin - coins, c.coins);
    EXPECT_EQ(GameManager::numberHealth - small, c.small);
    EXPECT_EQ(GameManager::numberBigHealth - big, c.big);
    EXPECT_EQ(g.get("MapController.systemGift"), "inactive");
  }
}

TEST(GiftOfferTest, NoThanksCannotBeTouchedForTwoSecondsEachTimeThePanelShows) {
  FrontendGame g;
  GameManager::Tutorial = 10;
  g.open("SelectMap");
  for (int shown = 0; shown < 2; ++shown) {
    g.run("frames 2\ntap Gift\nwait 1.9");
    // A refused tap is reported in the output and is not a script error, so run() itself does not
    // fail here.
    std::string early = g.run("tap btn-gift-nothanks\nframes 1");
    EXPECT_NE(early.find("not tapped"), std::string::npos) << early;
    EXPECT_EQ(g.get("MapController.systemGift"), "active");
    // 1.9 + 0.15 s passes the two seconds. The second round shows that the lock starts afresh on
    // reopening.
    g.run("wait 0.15\ntap btn-gift-nothanks\nframes 1");
    EXPECT_EQ(g.get("MapController.systemGift"), "inactive");
  }
}

// The win panel of a stage, reduced to its gift slot under the HUD.
ink::GameObject& GamePlaySlot(FrontendGame& g) {
  ink::GameObject& hud = g.engine.world.create("Canvas");
  hud.AddComponent<ink::ScreenSpace>();
  ink::GameObject& slot = g.engine.world.create("systemGift", &hud);
  // Switched off before the panel is built, so each test decides when it comes up.
  slot.SetActive(false);
  BuildGamePlayGiftPanel(slot);
  return slot;
}

TEST(GiftOfferTest, GamePlayPanelGrantsOnceThroughItsCallbackAndStaysOpenWithoutVideo) {
  FrontendGame g;
  GameManager::key_stage = 7;
  g.open("Menu");  // any scene without a map: the routing finds no receiver
  ink::GameObject& slot = GamePlaySlot(g);
  slot.SetActive(true);
  g.run("frames 2\nad rewarded off\ntap btn-gameplay-gift-video\nframes 3");
  EXPECT_TRUE(slot.activeSelf());
  int coins = GameManager::TotalCoin, small = GameManager::numberHealth;
  g.run("ad rewarded on\ntap btn-gameplay-gift-video\nframes 1\nad finish\nframes 3");
  EXPECT_FALSE(slot.activeSelf());
  // The draw is not steered here, so either gift may come; at stage 7 that is 2 small potions or
  // 1000 coins.
  if (GameManager::BonusGift == 1) {
    EXPECT_EQ(GameManager::numberHealth - small, 2);
    EXPECT_EQ(GameManager::TotalCoin, coins);
  } else {
    EXPECT_EQ(GameManager::TotalCoin - coins, 1000);
    EXPECT_EQ(GameManager::numberHealth, small);
  }
}

TEST(GiftOfferTest, ThePanelSetUpLastDecidesTheKind) {
  FrontendGame g;
  g.open("Menu");
  ink::GameObject& slot = GamePlaySlot(g);
  for (int tries = 0; tries < 32; ++tries) {
    ink::GameObject& other = GamePlaySlot(g);
    slot.SetActive(true);
    g.run("frames 2");
    auto* first = slot.GetComponent<GiftControllerGamePlay>();
    other.SetActive(true);
    g.run("frames 2");
    auto* second = other.GetComponent<GiftControllerGamePlay>();
    EXPECT_EQ(GameManager::BonusGift, second->randomMau);
    // Equal draws cannot tell which panel wrote BonusGift, so the test goes on until the two
    // differ.
    if (first->randomMau != second->randomMau) return;
    g.engine.world.destroy(&other);
  }
  FAIL() << "two panels never drew differently";
}

}  // namespace
}  // namespace game
