/*
 * Plays the shop's video buttons by taps and checks the counters, unlocks, potions and coins that
 * follow. A test sets GameManager's values, opens the shop, then taps a button and ends the
 * advert, which also runs the frames the reward needs to arrive. Values meant to show in the first
 * drawing of the rows must be set before the shop is opened.
 */
#include <gtest/gtest.h>

#include "game/shop/DialogGoToShop.h"
#include "game/shop/ShopTestSupport.h"

namespace game {
namespace {

using G = GameManager;
using shoptest::ShopGame;

TEST(ShopAds, ANewGameOffersVideosOnRowsTwoToNineOnly) {
  ShopGame g;
  g.open();
  ShopController& s = g.shop();
  EXPECT_FALSE(g.active(s.btnAds[0]));
  EXPECT_FALSE(g.active(s.btnAds[1]));
  // The texts begin at row 2, hence the shift by two: row 2 reads "0/15" and row 9 reads "0/360".
  const char* texts[] = {"0/15", "0/25", "0/55", "0/110", "0/180", "0/220", "0/250", "0/360"};
  for (int i = 2; i < ShopController::kWeapons; ++i) {
    EXPECT_TRUE(g.active(s.btnAds[i])) << i;
    EXPECT_EQ(g.text(s.txtAdsWeapon[i]), texts[i - 2]);
  }
  EXPECT_EQ(g.text(s.txtAdsItem[0]), "0/1");
  EXPECT_EQ(g.text(s.txtAdsItem[1]), "0/3");
  EXPECT_EQ(g.text(s.txtAdsItem[2]), "0/60");
}

TEST(ShopAds, TheFifteenthClawVideoUnlocksIt) {
  ShopGame g;
  // Starting at 13 leaves two videos to watch. The fourteenth must keep the weapon locked at -1,
  // and the fifteenth sets its level to 0, which the row shows as "1" because the label counts
  // from one.
  G::countAdsWeapon[2] = 13;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("btnAdsWeapon2"));
  g.finishAdvert();
  EXPECT_EQ(G::countAdsWeapon[2], 14);
  EXPECT_EQ(g.text(s.txtAdsWeapon[2]), "14/15");
  EXPECT_EQ(G::levelUpgrade[2], -1);
  ASSERT_TRUE(g.tap("btnAdsWeapon2"));
  g.finishAdvert();
  EXPECT_EQ(G::countAdsWeapon[2], 15);
  EXPECT_EQ(G::levelUpgrade[2], 0);
  EXPECT_EQ(g.text(s.lvVukhi[2]), "1");
  EXPECT_FALSE(g.active(s.btnAds[2]));
  EXPECT_EQ(g.text(s.texhMeshCoinUpgrade[2]), "5000");
}

TEST(ShopAds, NoVideoAvailableOrAVideoClosedEarlyChangesNothing) {
  ShopGame g;
  g.open();
  ShopController& s = g.shop();
  // The tap still lands when no video is available, so the button stays pressable and the counter
  // alone shows that nothing was earned. The three steps match those of finishAdvert, giving a
  // wrong reward time to appear.
  g.adverts().setRewardedAvailable(false);
  ASSERT_TRUE(g.tap("btnAdsWeapon3"));
  g.steps(3);
  EXPECT_EQ(G::countAdsWeapon[3], 0);
  g.adverts().setRewardedAvailable(true);
  ASSERT_TRUE(g.tap("btnAdsWeapon3"));
  g.adverts().close();
  g.steps(3);
  EXPECT_EQ(G::countAdsWeapon[3], 0);
  EXPECT_EQ(g.text(s.txtAdsWeapon[3]), "0/25");
}

TEST(ShopAds, ASmallPotionPerVideoAndABigOneEveryThirdVideo) {
  ShopGame g;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("downitem"));
  ASSERT_TRUE(g.tap("btnAdsItem0"));
  g.finishAdvert();
  EXPECT_EQ(G::numberHealth, 4);
  EXPECT_EQ(g.text(s.txtAdsItem[0]), "0/1");
  // The big potion's counter runs 1, 2 and then back to 0 on the third video, when the number of
  // potions goes from 1 to 2. The small potion needs one video, so its text never leaves "0/1".
  const char* seen[] = {"1/3", "2/3", "0/3"};
  for (int v = 0; v < 3; ++v) {
    ASSERT_TRUE(g.tap("btnAdsItem1"));
    g.finishAdvert();
    EXPECT_EQ(g.text(s.txtAdsItem[1]), seen[v]);
    EXPECT_EQ(G::numberBigHealth, v < 2 ? 1 : 2);
  }
  EXPECT_EQ(G::countAdsItem[1], 0);
}

TEST(ShopAds, SixtyDogVideosBringTheDog) {
  ShopGame g;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("downitem"));
  for (int v = 0; v < 60; ++v) {
    ASSERT_TRUE(g.tap("btnAdsItem2")) << v;
    g.finishAdvert();
    // Counting from 0, this is the point after 59 videos, the last at which the dog must still be
    // missing.
    if (v == 58) {
      EXPECT_EQ(G::Dog, 0);
      EXPECT_EQ(g.text(s.txtAdsItem[2]), "59/60");
    }
  }
  EXPECT_EQ(G::Dog, 1);
  EXPECT_EQ(G::countAdsItem[2], 60);
  EXPECT_FALSE(g.active(s.btnAdsItem[2]));
  EXPECT_TRUE(g.active(s.Dog));
  // Getting the dog removes its own video button but must leave those of the weapon rows alone.
  for (int i = 2; i < ShopController::kWeapons; ++i) EXPECT_TRUE(g.active(s.btnAds[i])) << i;
}

TEST(ShopAds, GoldVideosPayByTheUnlockedStageAndCloseTheDialog) {
  struct Case {
    int keyStage, coins;
  };
  // The unlocked stage sets the pay: stage 1 gives 1000 coins, 41 gives 5000 and 60 gives 8000.
  // With 100 coins at the start, two videos at stage 1 end at 2100.
  for (Case k : {Case{1, 1000}, Case{41, 5000}, Case{60, 8000}}) {
    ShopGame g;
    G::key_stage = k.keyStage;
    G::TotalCoin = 100;
    g.open();
    ShopController& s = g.shop();
    EXPECT_EQ(g.text(s._txtCoinAdsShop), std::to_string(k.coins));
    // From the not-enough-coins dialog of a weapon row.
    ASSERT_TRUE(g.tap("btnBuyWeapon1"));
    EXPECT_EQ(g.text(s.dialogEnoughGold->_txtCoin), std::to_string(k.coins));
    ASSERT_TRUE(g.tap("btnWatchAdsGold"));
    // The placement is read while the advert is still on screen; it tells the dialog's video from
    // that of the gold tab.
    EXPECT_EQ(g.adverts().overlay().placement, "gold_weapon");
    g.finishAdvert();
    EXPECT_EQ(G::TotalCoin, 100 + k.coins);
    // A height of 10 is where the dialog rests once it is closed.
    EXPECT_FLOAT_EQ(s.dialogEnoughGold->gameObject().position().y, 10.0f);
    // From the gold tab.
    ASSERT_TRUE(g.tap("downgold"));
    ASSERT_TRUE(g.tap("goldVideo"));
    EXPECT_EQ(g.adverts().overlay().placement, "shop_gold");
    g.finishAdvert();
    EXPECT_EQ(G::TotalCoin, 100 + 2 * k.coins);
  }
}

TEST(ShopAds, TheDialogLeadsToTheGoldTab) {
  ShopGame g;
  G::TotalCoin = 0;
  g.open();
  ShopController& s = g.shop();
  // With no coins the purchase fails and opens the dialog, whose button then switches to tab 2 and
  // closes it.
  ASSERT_TRUE(g.tap("btnBuyWeapon2"));
  ASSERT_TRUE(g.tap("btnGoShop"));
  EXPECT_EQ(s.indexbtnSHop, 2);
  EXPECT_FLOAT_EQ(s.dialogEnoughGold->gameObject().position().y, 10.0f);
}

}  // namespace
}  // namespace game
