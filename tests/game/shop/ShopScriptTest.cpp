/*
 * Drives the shop through the script runner, mixing reads of fields by name, direct calls and real
 * taps. The runner gets the engine's world, registry and touch service plus a callback that steps
 * the whole engine, so frames asked for by a script run the full game. A script counts as passed
 * when runText returns 0, and its output is printed otherwise.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/script/ScriptRunner.h"
#include "game/shop/ShopTestSupport.h"

namespace game {
namespace {

// Scripts reach the shop's fields and operations by their names, and play it by taps.
TEST(ShopScript, AScriptBuysEquipsAndReadsTheRowsByName) {
  shoptest::ShopGame g;
  ink::Engine& e = g.engine();
  std::ostringstream out;
  ink::ScriptRunner runner({e.world, e.registry, &e.touch, [&e] { e.step(); }, {}}, out);
  // The coins are set before the scene loads, so the shop opens with them. Buying row 1 takes all
  // 9000, after which its price label changes to the first upgrade's 2000. Fields count rows from
  // 0 but the list items from 1, so content-item2 selects id 1. The place given to
  // OpenNotEnoughCoins decides where btnGoShop leads: gold_item ends on tab 2.
  int status = runner.runText(
      "set GameManager.TotalCoin 9000\n"
      "scene shop\n"
      "frames 2\n"
      "expect ShopController.lvVukhi[1] == 0\n"
      "expect ShopController.Lockkhoa[1] == active\n"
      "expect ShopController.numberUpgradeWeapon[1][0] == 9000\n"
      "expect ShopController.SpriteWeapon[1][5] == items_stick5\n"
      "expect ShopController.txtAdsWeapon[9] == 0/360\n"
      "expect ShopController.btnAds[1] == inactive\n"
      "tap btnBuyWeapon1\n"
      "expect GameManager.TotalCoin == 0\n"
      "expect ShopController.texhMeshCoinUpgrade[1] == 2000\n"
      "call ShopController.onClickWeaponList content-item2\n"
      "expect ShopController.id == 1\n"
      "expect ShopController.btnQuipWeapon == active\n"
      "tap btnEquip\n"
      "expect GameManager.indexVukhi == 1\n"
      "expect ShopController.currentDemoStick.template == shop/Stick/1\n"
      "expect ShopController.currentDemoStick.animation == idle\n"
      "expect BtnBuyItem[3].idBuyItem == 3\n"
      "call ShopController.OpenNotEnoughCoins gold_item\n"
      "expect DialogGoToShop.place == gold_item\n"
      "tap btnGoShop\n"
      "expect ShopController.indexbtnSHop == 2\n"
      "expect ShopController.systemAllShop[2] == active\n"
      "expect SelectItem[0].index >= -1\n");
  EXPECT_EQ(status, 0) << out.str();
}

// The shop's dialogs are shown by moving them into the view and parked above it, active all the
// while: their switch always reads active, ".shown" whether the player sees them.
TEST(ShopScript, DialogsShownByPositionReadShown) {
  shoptest::ShopGame g;
  ink::Engine& e = g.engine();
  std::ostringstream out;
  ink::ScriptRunner runner({e.world, e.registry, &e.touch, [&e] { e.step(); }, {}}, out);
  // The plain active check holds before, during and after, so only .shown can tell the states
  // apart. Opening is waited for, while closing is checked right after the tap.
  int status = runner.runText(
      "scene shop\n"
      "frames 2\n"
      "expect ShopController.dialogEnoughGold == active\n"
      "expect ShopController.dialogEnoughGold.shown == false\n"
      "call ShopController.OpenNotEnoughCoins gold_item\n"
      "waituntil ShopController.dialogEnoughGold.shown == true 1\n"
      "tap btnCloseAdsGold\n"
      "expect ShopController.dialogEnoughGold == active\n"
      "expect ShopController.dialogEnoughGold.shown == false\n");
  EXPECT_EQ(status, 0) << out.str();
}

}  // namespace
}  // namespace game
