/*
 * Plays the shop's two lessons by taps and checks which controls are locked, which pointing hand
 * is shown and how the Tutorial step moves on. A lesson is chosen by setting Tutorial, and for the
 * weapon lesson the coins, before the shop is opened. Locks are proved by tap returning false, and
 * progress is read from GameManager's static state, which ShopGame resets at both ends of a test.
 */
#include <gtest/gtest.h>

#include "game/shop/ShopTestSupport.h"

namespace game {
namespace {

using G = GameManager;
using shoptest::ShopGame;

// A hand whose reference is empty counts as not shown.
bool handShown(ShopGame& g, int hand) { return g.active(g.shop().HandTutorial[hand]); }

TEST(ShopTutorial, TheUpgradeLessonByTheRowButton) {
  ShopGame g;
  // Set after ShopGame is built, since its constructor resets GameManager, and before open, so the
  // shop starts in the lesson.
  G::Tutorial = 1;
  g.open();
  EXPECT_TRUE(handShown(g, 0));
  for (const char* locked : {"btn-back", "downitem", "scroll", "content-item1", "addcoin", "btnBuyWeapon1"})
    EXPECT_FALSE(g.tap(locked)) << locked;
  EXPECT_FALSE(g.active(g.shop().btnAds[2]));
  ASSERT_TRUE(g.tap("btnBuyWeapon0"));
  EXPECT_EQ(G::levelUpgrade[0], 1);
  EXPECT_EQ(G::Tutorial, 2);
  EXPECT_FALSE(handShown(g, 0));
  EXPECT_TRUE(handShown(g, 3));
  ASSERT_TRUE(g.tap("btn-back"));
  // The shop's interstitial holds the game; the map follows once it is closed.
  ASSERT_TRUE(g.adverts().IsShowingFullScreen());
  // Half a second is longer than the normal delay before leaving, so still being in the shop shows
  // that the advert is what holds the scene change.
  g.seconds(0.5f);
  EXPECT_EQ(g.engine().world.activeScene(), "shop");
  g.finishAdvert();
  g.seconds(0.5f);
  EXPECT_EQ(g.engine().world.activeScene(), "SelectMap");
}

TEST(ShopTutorial, TheUpgradeLessonThroughTheDialog) {
  ShopGame g;
  G::Tutorial = 1;
  g.open();
  ASSERT_TRUE(g.tap("btnOpenUpgrade"));
  EXPECT_EQ(g.shop().tutorialShop, 1);
  EXPECT_TRUE(handShown(g, 1));
  EXPECT_FALSE(g.tap("btnClose"));  // locked until the upgrade is done
  ASSERT_TRUE(g.tap("btnUpgrade"));
  EXPECT_EQ(G::levelUpgrade[0], 1);
  EXPECT_TRUE(handShown(g, 2));
  // One upgrade completes this part of the lesson, so the button is locked again and the player
  // can only close the dialog.
  EXPECT_FALSE(g.tap("btnUpgrade"));
  ASSERT_TRUE(g.tap("btnClose"));
  EXPECT_EQ(G::Tutorial, 2);
  EXPECT_TRUE(handShown(g, 3));
  EXPECT_FALSE(handShown(g, 2));
  EXPECT_TRUE(g.tap("btn-back"));
}

TEST(ShopTutorial, AtStepThreeWithTooFewCoinsTheShopOpensUnlocked) {
  ShopGame g;
  G::Tutorial = 3;
  // One coin below the staff's price of 9000, the highest amount at which the lesson cannot be
  // played.
  G::TotalCoin = 8999;
  g.open();
  for (int h = 0; h < ShopController::kHands; ++h) EXPECT_FALSE(handShown(g, h)) << h;
  // Asks whether the controls can be pressed instead of tapping them, since a tap on btn-back
  // would start leaving the shop.
  for (const char* name : {"btn-back", "upweapon", "downitem", "downgold", "scroll", "content-item1", "content-item2",
                           "content-item3", "addcoin", "content-item4", "btnBuyWeapon3"})
    EXPECT_TRUE(ink::TouchService::pressable(g.find(name))) << name;
  EXPECT_TRUE(g.active(g.shop().btnAds[2]));
}

TEST(ShopTutorial, TheWeaponLessonBuysAndEquipsTheStaff) {
  ShopGame g;
  G::Tutorial = 3;
  // Enough for the staff at 9000 with 500 left over, which shows that the lesson charges the full
  // price.
  G::TotalCoin = 9500;
  g.open();
  // The hands lead through the lesson in the order 1, 4, 6 and 3: buy, pick the row, equip, leave.
  EXPECT_TRUE(handShown(g, 1));
  for (const char* locked : {"btn-back", "downgold", "content-item1", "btnBuyWeapon0", "btnBuyWeapon2"})
    EXPECT_FALSE(g.tap(locked)) << locked;
  ASSERT_TRUE(g.tap("btnBuyWeapon1"));
  EXPECT_EQ(G::levelUpgrade[1], 0);
  EXPECT_EQ(G::TotalCoin, 500);
  EXPECT_TRUE(handShown(g, 4));
  EXPECT_FALSE(handShown(g, 1));
  ASSERT_TRUE(g.tap("content-item2"));
  EXPECT_TRUE(handShown(g, 6));
  ASSERT_TRUE(g.tap("btnEquip"));
  EXPECT_EQ(G::indexVukhi, 1);
  EXPECT_EQ(G::Tutorial, 10);
  EXPECT_TRUE(handShown(g, 3));
  EXPECT_FALSE(handShown(g, 6));
  // The tabs locked during the lesson work again. btn-back comes last because it leaves the shop.
  EXPECT_TRUE(g.tap("downgold"));
  EXPECT_TRUE(g.tap("upweapon"));
  EXPECT_TRUE(g.tap("btn-back"));
}

}  // namespace
}  // namespace game
