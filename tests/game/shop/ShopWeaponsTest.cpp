/*
 * Checks the weapon page from the outside: taps go in, and the labels, marks, demo figure and
 * GameManager state are read back. A stored level of -1 means not owned, 0 means bought and 5 is
 * the top, while the row label shows one more than the stored number. Tests set coins, levels and
 * the equipped weapon between building ShopGame and calling open, because the constructor resets
 * them and the shop reads them as it opens. Buying, selecting and equipping are separate steps,
 * and a running demo move blocks changes of the figure.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/shop/DialogGoToShop.h"
#include "game/shop/ShopTestSupport.h"

namespace game {
namespace {

using G = GameManager;
using shoptest::ShopGame;

// Gives "none" when no figure stands on the table. A figure that is there must carry a
// SkeletonAnimation, which is used without a check.
std::string animationOf(ShopController& s) {
  auto* o = s.currentDemoStick.get();
  return o ? o->GetComponent<ink::anim::SkeletonAnimation>()->animationName() : "none";
}

// The first visit after the first stage: the map has taken the lent sword back.
TEST(ShopWeapons, FirstVisitShowsTheFistsOwnedAndEveryOtherRowLockedAtItsBuyPrice) {
  ShopGame g;
  G::Tutorial = 1;
  g.open();
  ShopController& s = g.shop();
  EXPECT_EQ(g.text(s.lvVukhi[0]), "1");
  EXPECT_FALSE(g.active(s.Lockkhoa[0]));
  EXPECT_EQ(g.text(s.texhMeshCoinUpgrade[0]), "5000");
  // Starts at 1 because the fists in row 0 are owned: their label shows an upgrade cost, while the
  // locked rows show the buy price from column 0.
  for (int i = 1; i < ShopController::kWeapons; ++i) {
    EXPECT_EQ(g.text(s.lvVukhi[i]), "0") << i;
    EXPECT_TRUE(g.active(s.Lockkhoa[i])) << i;
    EXPECT_EQ(g.text(s.texhMeshCoinUpgrade[i]), std::to_string(s.numberUpgradeWeapon[i][0])) << i;
  }
  EXPECT_EQ(g.text(s.texhMeshCoinUpgrade[1]), "9000");
  ink::Vec3 marker = s.EquipOneWeapon->localPosition();
  EXPECT_FLOAT_EQ(marker.x, -0.19f);
  EXPECT_FLOAT_EQ(marker.y, -1.05f);
  EXPECT_TRUE(g.active(s.WeaponUp[0]));
  EXPECT_FALSE(g.active(s.WeaponDown[0]));
  EXPECT_EQ(s.currentDemoStick->templateName(), s.Sticks[0]);
}

TEST(ShopWeapons, TheExactPriceLeavesNoCoinsAndOneCoinShortOpensTheDialogAndTakesNothing) {
  struct Case {
    int coins;
    bool bought;
  };
  // Each case builds its own ShopGame, so the first purchase leaves nothing behind for the second.
  for (Case k : {Case{9000, true}, Case{8999, false}}) {
    ShopGame g;
    G::TotalCoin = k.coins;
    g.open();
    // The tap must land in both cases: a row too dear to buy still takes the touch and answers
    // with the dialog.
    ASSERT_TRUE(g.tap("btnBuyWeapon1"));
    ShopController& s = g.shop();
    // The dialog stays active all the time, so its position tells whether it is open: y 10 is
    // parked above the view, 0 is on screen.
    ink::Vec3 dialog = s.dialogEnoughGold->gameObject().position();
    if (k.bought) {
      EXPECT_EQ(G::TotalCoin, 0);
      EXPECT_EQ(G::levelUpgrade[1], 0);
      EXPECT_FLOAT_EQ(dialog.y, 10.0f);
    } else {
      EXPECT_EQ(G::TotalCoin, 8999);
      EXPECT_EQ(G::levelUpgrade[1], -1);
      EXPECT_FLOAT_EQ(dialog.x, 0.0f);
      EXPECT_FLOAT_EQ(dialog.y, 0.0f);
      EXPECT_EQ(s.dialogEnoughGold->place, "gold_weapon");
      // The dialog covers the list: the row cannot be touched behind it.
      EXPECT_FALSE(g.tap("btnBuyWeapon1"));
      EXPECT_TRUE(g.tap("btnCloseAdsGold"));
      EXPECT_FLOAT_EQ(s.dialogEnoughGold->gameObject().position().y, 10.0f);
    }
  }
}

TEST(ShopWeapons, ABoughtRowShowsLevelOneItsDamageAndFirstUpgradeCostAndOffersEquip) {
  ShopGame g;
  G::TotalCoin = 20000;
  g.open();
  ShopController& s = g.shop();
  ASSERT_TRUE(g.tap("btnBuyWeapon2"));
  EXPECT_FALSE(g.active(s.btnAds[2]));  // its advert offer ends at once
  EXPECT_EQ(g.text(s.lvVukhi[2]), "1");
  EXPECT_EQ(g.text(s.damageweapon[2]), "650");
  // The label has moved from the buy price to the cost of the next level.
  EXPECT_EQ(g.text(s.texhMeshCoinUpgrade[2]), "5000");
  EXPECT_FALSE(g.active(s.Lockkhoa[2]));
  EXPECT_EQ(s.imgWeapon[1]->sprite(), "items_claw1");
  // Buying does not select the row. The equip button belongs to the selected weapon, here still
  // the fists, which are already equipped, so it appears only after content-item3 is tapped.
  EXPECT_FALSE(g.active(s.btnQuipWeapon));
  ASSERT_TRUE(g.tap("content-item3"));
  EXPECT_EQ(s.id, 2);
  EXPECT_TRUE(g.active(s.btnQuipWeapon));
  ASSERT_TRUE(g.tap("btnEquip"));
  EXPECT_EQ(G::indexVukhi, 2);
  // The marker of the equipped weapon moves to that row's own position.
  EXPECT_FLOAT_EQ(s.EquipOneWeapon->localPosition().y, s.posWeapon[2].y);
  EXPECT_FALSE(g.active(s.btnQuipWeapon));
  // A weapon not owned can be looked at but not equipped.
  ASSERT_TRUE(g.tap("content-item4"));
  EXPECT_EQ(s.currentDemoStick->templateName(), s.Sticks[3]);
  EXPECT_FALSE(g.active(s.btnQuipWeapon));
}

TEST(ShopWeapons, LevelFiveShowsTheMaxBadgeAndNeverTheAffordableMark) {
  ShopGame g;
  // Row 4 is at the top and row 3 one below it. With a million coins money is never the reason for
  // a missing mark, so only the level can hide it.
  G::levelUpgrade[4] = 5;
  G::levelUpgrade[3] = 4;
  G::TotalCoin = 1000000;
  g.open();
  ShopController& s = g.shop();
  EXPECT_TRUE(g.active(s.SpriteMax[4]));
  EXPECT_FALSE(g.active(s.CoinMax[4]));
  EXPECT_FALSE(g.active(s.UpgradeAnimation[4]));
  EXPECT_EQ(g.text(s.lvVukhi[4]), "6");
  EXPECT_TRUE(g.active(s.UpgradeAnimation[3]));
  EXPECT_FALSE(g.active(s.SpriteMax[3]));
  // The row button does nothing at the top level.
  ASSERT_TRUE(g.tap("btnBuyWeapon4"));
  // The button still takes the tap, so unchanged coins and level show that the shop itself turns
  // the upgrade down.
  EXPECT_EQ(G::TotalCoin, 1000000);
  EXPECT_EQ(G::levelUpgrade[4], 5);
  EXPECT_FALSE(g.active(s.UpgradeAnimation[4]));
}

TEST(ShopWeapons, TheDemoTableAlternatesTheTwoSkillsAndRefusesDuringAMove) {
  ShopGame g;
  // Owned and equipped, so weapon 4 is the figure on the table when the shop opens.
  G::levelUpgrade[4] = 0;
  G::indexVukhi = 4;
  g.open();
  ShopController& s = g.shop();
  EXPECT_EQ(animationOf(s), "idle");
  std::string previous;
  for (int move = 0; move < 4; ++move) {
    ASSERT_TRUE(g.tap("DemoTable"));
    std::string played = animationOf(s);
    EXPECT_TRUE(played == "skill1" || played == "skill2") << played;
    // Either skill may come first; from the second move on it has to differ from the one before.
    if (move > 0) {
      EXPECT_NE(played, previous);
    }
    EXPECT_TRUE(s.isClickDemo);
    // A few frames into the move, so the next tap falls in its middle.
    g.steps(5);
    ASSERT_TRUE(g.tap("DemoTable"));  // during the move: nothing
    EXPECT_EQ(animationOf(s), played);
    // The move ends by itself. The bound of 600 steps, ten seconds at 60 steps a second, turns a
    // stuck move into a failed check instead of a hang.
    for (int i = 0; i < 600 && s.isClickDemo; ++i) g.steps(1);
    EXPECT_FALSE(s.isClickDemo);
    EXPECT_EQ(animationOf(s), "idle");
    auto* anim = s.currentDemoStick->GetComponent<ink::anim::SkeletonAnimation>();
    // The skill is played once, so going back to idle must also turn looping on again, or the
    // figure would freeze after one round.
    EXPECT_TRUE(anim->animator().isLooping());
    previous = played;
  }
}

TEST(ShopWeapons, ARowTouchedDuringADemoMoveKeepsTheFigureAndTheSelection) {
  ShopGame g;
  g.open();
  ShopController& s = g.shop();
  // The id is kept because a new figure made from the same template would look alike by name.
  ink::ObjectId figure = s.currentDemoStick.id();
  ASSERT_TRUE(g.tap("DemoTable"));
  // The row takes the touch, so the tap succeeds, but the shop ignores it while the move runs.
  ASSERT_TRUE(g.tap("content-item2"));
  EXPECT_EQ(s.id, 0);
  EXPECT_EQ(s.currentDemoStick.id(), figure);
  EXPECT_TRUE(s.currentDemoStick->activeSelf());
  EXPECT_TRUE(g.active(s.WeaponUp[0]));
  // Once the move is over, rows change the figure again.
  for (int i = 0; i < 600 && s.isClickDemo; ++i) g.steps(1);
  ASSERT_TRUE(g.tap("content-item2"));
  EXPECT_EQ(s.id, 1);
  EXPECT_EQ(s.currentDemoStick->templateName(), s.Sticks[1]);
  EXPECT_TRUE(g.active(s.WeaponUp[1]));
  EXPECT_FALSE(g.active(s.WeaponUp[0]));
  // Every row touch ends the figure's life and puts a new one on the table, also for the
  // same row.
  ink::ObjectRef staff = s.currentDemoStick;
  ASSERT_TRUE(g.tap("content-item2"));
  // The old reference must be dead even though the new figure has the same template, which proves
  // a replacement and not a reuse.
  EXPECT_FALSE(staff.alive());
  ASSERT_TRUE(s.currentDemoStick.alive());
  EXPECT_EQ(s.currentDemoStick->templateName(), s.Sticks[1]);
  EXPECT_EQ(s.currentDemoStick->parent(), s.DemoTable.get());
  // Only the new figure stands on the table.
  g.steps(1);
  int standing = 0;
  // rfind with position 0 matches only at the start of the name, so other animated objects in the
  // shop are not counted.
  for (auto* anim : g.engine().world.findObjectsOfType<ink::anim::SkeletonAnimation>())
    standing += anim->gameObject().templateName().rfind("shop/Stick/", 0) == 0;
  EXPECT_EQ(standing, 1);
}

TEST(ShopWeapons, LeavingLoadsTheMapFourTenthsOfASecondAfterTheTouchWithNoInterstitialReady) {
  ShopGame g;
  // With an interstitial ready, leaving would wait for the advert to close and the delay could not
  // be measured.
  g.adverts().setInterstitialAvailable(false);
  g.open();
  ASSERT_FALSE(g.adverts().IsInterstitialReady());
  ASSERT_TRUE(g.tap("btn-back"));  // one step between finger down and up, the touch at the up
  // 0.3 s is 18 steps and the tap adds one after the touch, about 0.32 s in all. The 9 steps that
  // follow bring it to about 0.47 s, so the two checks lie on either side of 0.4 s.
  g.seconds(0.3f);
  EXPECT_EQ(g.engine().world.activeScene(), "shop");
  g.seconds(0.15f);
  EXPECT_EQ(g.engine().world.activeScene(), "SelectMap");
}

TEST(ShopWeapons, TheListScrollsToItsLastRows) {
  ShopGame g;
  G::TotalCoin = 600000;
  g.open();
  // There are coins enough for this row, so the tap can fail only because the button is out of
  // reach.
  EXPECT_FALSE(g.tap("btnBuyWeapon9"));  // below the visible list
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(g.tap("scrollDown"));
  // tap aims at where the button is at that moment, so the list gets half a second to come to rest
  // first.
  g.steps(30);
  ASSERT_TRUE(g.tap("btnBuyWeapon9"));
  EXPECT_EQ(G::levelUpgrade[9], 0);
  // Row 9 costs 550000, which leaves 50000 of the 600000.
  EXPECT_EQ(G::TotalCoin, 50000);
}

}  // namespace
}  // namespace game
