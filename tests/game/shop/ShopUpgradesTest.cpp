/*
 * Plays the shop's upgrade, tab and item purchases by tapping named buttons, then compares the
 * coin and level statics of GameManager with what the ShopController's texts, sprites and panels
 * show. In each test the ShopGame is built first, coins and levels are set next, and open() comes
 * last, so the shop starts from those values. Taps the test depends on are asserted, which ends a
 * test at the first button that cannot be touched. Most amounts sit exactly on a price or one coin
 * below it, to pin both sides of the comparison.
 */
#include <gtest/gtest.h>

#include "game/shop/DialogGoToShop.h"
#include "game/shop/ShopTestSupport.h"

namespace game {
namespace {

using G = GameManager;
using shoptest::ShopGame;

// Dialogs are told open or closed by height here, not by their active flag: 0 is on screen, 10 is
// put away.
float dialogY(const ink::ObjectRef& dialog) { return dialog->position().y; }

TEST(ShopUpgrades, TheFistsRowUpgradesForFiveThousandToLevelOneWithItsBonusLine) {
  ShopGame g;
  // Exactly the first cost, so the purchase must leave 0 and the second tap faces 12000 with
  // nothing.
  G::TotalCoin = 5000;
  g.open();
  ShopController& s = g.shop();
  EXPECT_EQ(g.text(s.txtDesPunch), "");
  ASSERT_TRUE(g.tap("btnBuyWeapon0"));
  EXPECT_EQ(G::levelUpgrade[0], 1);
  EXPECT_EQ(G::TotalCoin, 0);
  EXPECT_EQ(g.text(s.txtDesPunch), "+10% player's damage");
  EXPECT_EQ(g.text(s.texhMeshCoinUpgrade[0]), "12000");
  // The label is the stored level plus one: level 1 reads "2".
  EXPECT_EQ(g.text(s.lvVukhi[0]), "2");
  EXPECT_EQ(g.text(s.damageweapon[0]), "10%");
  // Short of the next cost: the dialog opens and nothing is taken.
  ASSERT_TRUE(g.tap("btnBuyWeapon0"));
  EXPECT_EQ(G::levelUpgrade[0], 1);
  EXPECT_FLOAT_EQ(s.dialogEnoughGold->gameObject().position().y, 0.0f);
}

// Starts at stored level 3, two steps below the top level of 5, so one tap keeps the dialog open
// and the next one closes it.
TEST(ShopUpgrades, TheDialogFillsForTheNextLevelAndClosesWhenItReachesTheTop) {
  ShopGame g;
  G::levelUpgrade[1] = 3;
  // No row is tapped before the dialog opens, so the equipped index is what makes it show the
  // staff.
  G::indexVukhi = 1;
  // Pays for exactly two steps: 14000 - 6000 = 8000, then 8000 - 8000 = 0.
  G::TotalCoin = 6000 + 8000;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("btnOpenUpgrade"));
  EXPECT_FLOAT_EQ(dialogY(s.SystemUpgrade), 0.0f);
  EXPECT_EQ(g.text(s.texhMeshNow), "4");
  EXPECT_EQ(g.text(s.texhMeshNext), "5");
  EXPECT_EQ(g.text(s.texhMeshCoinUpgradeInDialog), "6000");
  EXPECT_EQ(g.text(s.texhMeshDesUpgrade), "INCREASE DAMAGE OF THE STAFF");
  // Sprite names carry the stored level, 3 and 4, while the texts beside them read one higher, 4
  // and 5.
  EXPECT_EQ(s.ImageUpgradeNow->sprite(), "items_stick3");
  EXPECT_EQ(s.ImageUpgradeNext->sprite(), "items_stick4");
  ASSERT_TRUE(g.tap("btnUpgrade"));  // 3 -> 4: the dialog shows the next step
  EXPECT_EQ(G::levelUpgrade[1], 4);
  EXPECT_FLOAT_EQ(dialogY(s.SystemUpgrade), 0.0f);
  EXPECT_EQ(g.text(s.texhMeshCoinUpgradeInDialog), "8000");
  EXPECT_EQ(g.text(s.texhMeshNext), "6");
  ASSERT_TRUE(g.tap("btnUpgrade"));  // 4 -> 5 closes it
  EXPECT_EQ(G::levelUpgrade[1], 5);
  EXPECT_EQ(G::TotalCoin, 0);
  EXPECT_FLOAT_EQ(dialogY(s.SystemUpgrade), 10.0f);
  EXPECT_TRUE(g.active(s.SpriteMax[1]));
  EXPECT_EQ(g.text(s.lvVukhi[1]), "6");
}

// The first upgrade takes 5000 of 16999 and leaves 11999, one coin below the next cost of 12000.
// The second tap must then take nothing, put the dialog away and switch to tab 2.
TEST(ShopUpgrades, CoinsRunningShortInTheDialogCloseItAndOpenTheGoldTab) {
  ShopGame g;
  G::TotalCoin = 5000 + 11999;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("btnOpenUpgrade"));
  EXPECT_EQ(g.text(s.texhMeshDesUpgrade), "+10% player's damage");
  ASSERT_TRUE(g.tap("btnUpgrade"));
  // The text describes the step on offer, not the one just paid for: at level 1 it already
  // promises the 25% of level 2.
  EXPECT_EQ(g.text(s.texhMeshDesUpgrade), "+25% player's damage");
  // The row's bonus line waits for the next visit on this route.
  EXPECT_EQ(g.text(s.txtDesPunch), "");
  ASSERT_TRUE(g.tap("btnUpgrade"));
  EXPECT_EQ(G::levelUpgrade[0], 1);
  EXPECT_EQ(G::TotalCoin, 11999);
  EXPECT_FLOAT_EQ(dialogY(s.SystemUpgrade), 10.0f);
  EXPECT_EQ(s.indexbtnSHop, 2);
  EXPECT_TRUE(g.active(s.systemAllShop[2]));
  EXPECT_FALSE(g.active(s.systemAllShop[0]));
}

// Vietnamese has its own message; French stands for a language without one and gets the English
// text.
TEST(ShopUpgrades, TheMaxLevelToastSpeaksTheDeviceLanguage) {
  for (auto [language, message] : {std::pair<std::string, std::string>{"vi", "Cấp độ đạt giới hạn tối đa!"},
                                   std::pair<std::string, std::string>{"en", "Max Level!"},
                                   std::pair<std::string, std::string>{"fr", "Max Level!"}}) {
    ShopGame g(language);
    G::levelUpgrade[0] = 5;
    // Plenty of coins, so only the level can be the reason for the refusal.
    G::TotalCoin = 1000000;
    g.open();
    ASSERT_TRUE(g.tap("btnOpenUpgrade"));
    EXPECT_EQ(g.toast(), message) << language;
    EXPECT_FLOAT_EQ(dialogY(g.shop().SystemUpgrade), 10.0f);
    EXPECT_EQ(G::TotalCoin, 1000000);
  }
}

TEST(ShopUpgrades, TabsShowTheirPanelAndHideTheEquipButton) {
  ShopGame g;
  // Stored level 0 means owned, which the equip button needs; a weapon not yet bought holds -1.
  G::levelUpgrade[1] = 0;
  g.open();
  ShopController& s = g.shop();
  // Row names count from one, so content-item2 is weapon 1, whereas btnBuyWeapon1 counts from
  // zero.
  ASSERT_TRUE(g.tap("content-item2"));
  EXPECT_TRUE(g.active(s.btnQuipWeapon));
  // Paired with index below by position. The weapons tab comes last because the equip check after
  // the loop needs its panel showing.
  const char* tabs[] = {"downitem", "downgold", "upweapon"};
  const int index[] = {1, 2, 0};
  for (int t = 0; t < 3; ++t) {
    ASSERT_TRUE(g.tap(tabs[t]));
    EXPECT_EQ(s.indexbtnSHop, index[t]);
    // Checks all three panels after each tap, so a panel left open from the previous tab fails
    // too.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(g.active(s.systemAllShop[k]), k == index[t]);
      EXPECT_EQ(g.active(s.btnAllShopON[k]), k == index[t]);
      EXPECT_EQ(g.active(s.btnAllShopOFF[k]), k != index[t]);
    }
  }
  // Back on the weapons, the refresh shows the equip button again for the owned
  // staff.
  EXPECT_TRUE(g.active(s.btnQuipWeapon));
  ASSERT_TRUE(g.tap("addcoin"));
  EXPECT_EQ(s.indexbtnSHop, 2);
}

// One purchase attempt: the coins and potions held before it, and whether it succeeds or ends on
// the gold tab.
struct PotionCase {
  int item;  // 0 small, 1 big
  int coins;
  int held;
  bool bought;
  bool toGoldTab;
};

TEST(ShopItems, PotionsFollowTheirPriceAndTheCapOfNinetyNine) {
  // Each potion is tried at its exact price, 1000 or 5000, and one coin below. With 99 held the
  // purchase is refused although the coins suffice, and the player stays on the items tab.
  const PotionCase cases[] = {
      {0, 1000, 3, true, false}, {0, 999, 3, false, true},  {0, 5000, 98, true, false},  {0, 5000, 99, false, false},
      {1, 5000, 1, true, false}, {1, 4999, 1, false, true}, {1, 9000, 99, false, false},
  };
  for (const PotionCase& k : cases) {
    ShopGame g;
    G::TotalCoin = k.coins;
    (k.item == 0 ? G::numberHealth : G::numberBigHealth) = k.held;
    g.open();
    ShopController& s = g.shop();
    ASSERT_TRUE(g.tap("downitem"));
    ASSERT_TRUE(g.tap("btnBuyItem" + std::to_string(k.item))) << k.item;
    // Read from the controller, so the dialog branch and the expected balance use the same price
    // as the shop.
    int price = s.numberPriceItemInt[k.item];
    if (k.coins < price) {
      // Too few coins to open the item dialog: the not-enough-coins dialog for
      // items.
      EXPECT_FLOAT_EQ(s.dialogEnoughGold->gameObject().position().y, 0.0f);
      EXPECT_EQ(s.dialogEnoughGold->place, "gold_item");
      // Closed first, because an open dialog keeps touches from the buttons behind it.
      ASSERT_TRUE(g.tap("btnCloseAdsGold"));
      // The direct button sends the player to the gold tab.
      ASSERT_TRUE(g.tap("btnBuyHealth" + std::to_string(k.item)));
    } else {
      EXPECT_TRUE(g.active(s.SystemItem));
      EXPECT_EQ(g.text(s.priceItemInDialog), s.numberPriceItem[k.item]);
      EXPECT_EQ(g.text(s.DesItemInDialog), s.DesPriceItem[k.item]);
      EXPECT_EQ(s.ImageBuyItem->sprite(), s.imageItem[k.item]);
      // With 99 held the dialog still opens; it is this tap that must change nothing.
      ASSERT_TRUE(g.tap("btnBuyItemInDialog"));
    }
    int held = k.item == 0 ? G::numberHealth : G::numberBigHealth;
    EXPECT_EQ(held, k.held + (k.bought ? 1 : 0)) << k.item << " " << k.coins << " " << k.held;
    EXPECT_EQ(G::TotalCoin, k.coins - (k.bought ? price : 0));
    EXPECT_EQ(s.indexbtnSHop, k.toGoldTab ? 2 : 1);
    if (k.bought) {
      EXPECT_TRUE(g.active(s.SystemItem));  // the dialog stays for another one
    }
  }
}

TEST(ShopItems, TheItemDialogGivesWayToTheGoldTabWhenTheCoinsRunOut) {
  ShopGame g;
  // Enough for one potion with 999 left, one coin short of a second.
  G::TotalCoin = 1999;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("downitem"));
  ASSERT_TRUE(g.tap("btnBuyItem0"));
  ASSERT_TRUE(g.tap("btnBuyItemInDialog"));
  EXPECT_EQ(G::TotalCoin, 999);
  EXPECT_TRUE(g.active(s.SystemItem));
  ASSERT_TRUE(g.tap("btnBuyItemInDialog"));
  EXPECT_EQ(G::TotalCoin, 999);
  // One more than the three potions a new game holds; the refused tap adds none.
  EXPECT_EQ(G::numberHealth, 4);
  EXPECT_FALSE(g.active(s.SystemItem));
  EXPECT_EQ(s.indexbtnSHop, 2);
}

TEST(ShopItems, FromNinetyEightOnePotionMoreIsBoughtThenTheButtonRefuses) {
  ShopGame g;
  G::numberHealth = 98;
  // Pays for three potions, so stopping after one (3000 - 1000 = 2000) can only come from the cap
  // of 99.
  G::TotalCoin = 3000;
  g.open();
  ASSERT_TRUE(g.tap("downitem"));
  ASSERT_TRUE(g.tap("btnBuyHealth0"));
  EXPECT_EQ(G::numberHealth, 99);
  ASSERT_TRUE(g.tap("btnBuyHealth0"));
  EXPECT_EQ(G::numberHealth, 99);
  EXPECT_EQ(G::TotalCoin, 2000);
  EXPECT_EQ(g.text(g.shop().texhMeshHealth), "99");
}

TEST(ShopItems, TheDogIsBoughtOnceForOneHundredThousand) {
  ShopGame g;
  // Enough for two dogs, so the balance staying at 150000 shows that ownership stops the second
  // purchase, not a lack of coins.
  G::TotalCoin = 250000;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("downitem"));
  EXPECT_TRUE(g.active(s.DogPrice));
  EXPECT_FALSE(g.active(s.Dog));
  ASSERT_TRUE(g.tap("btnBuyItem2"));
  ASSERT_TRUE(g.tap("btnBuyItemInDialog"));
  EXPECT_EQ(G::Dog, 1);
  EXPECT_EQ(G::TotalCoin, 150000);
  // Unlike the potions, the dog closes the dialog after a purchase, since there is no second one
  // to buy.
  EXPECT_FALSE(g.active(s.SystemItem));
  EXPECT_TRUE(g.active(s.Dog));
  EXPECT_FALSE(g.active(s.DogPrice));
  EXPECT_FALSE(g.active(s.btnAdsItem[2]));
  ASSERT_TRUE(g.tap("btnBuyItem2"));  // owned: the dialog only closes
  ASSERT_TRUE(g.tap("btnBuyItemInDialog"));
  EXPECT_FALSE(g.active(s.SystemItem));
  // The direct button has to respect ownership as well as the dialog does.
  ASSERT_TRUE(g.tap("btnBuyHealth2"));
  EXPECT_EQ(G::TotalCoin, 150000);
}

TEST(ShopItems, ADogShortOfCoinsSendsThePlayerToTheGoldTab) {
  ShopGame g;
  // One coin below the price, tried through the direct button, which skips the item dialog.
  G::TotalCoin = 99999;
  g.open();
  ASSERT_TRUE(g.tap("downitem"));
  ASSERT_TRUE(g.tap("btnBuyHealth2"));
  EXPECT_EQ(G::Dog, 0);
  EXPECT_EQ(G::TotalCoin, 99999);
  EXPECT_EQ(g.shop().indexbtnSHop, 2);
}

}  // namespace
}  // namespace game
