/*
 * Opens the real shop and checks that its controls can be hit by a finger and that the sprites it
 * uses exist as files. Reachability is judged by the touch service's own pick at the control's
 * centre, so a control that is covered or outside the view fails just as a missing one does. The
 * weapon, item and gold pages are visited in turn, because a page's controls are tested only after
 * its tab has been tapped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "engine/input/TouchService.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/shop/ShopTestSupport.h"

namespace game {
namespace {

// Every control a player needs is on the screen and on top at its centre, on wide and on
// narrow screens.
TEST(ShopLayout, EveryControlCanBeReachedAtSixteenByNineAndFourByThree) {
  const char* weapons[] = {"btn-back",      "upweapon",      "downitem",      "downgold",      "addcoin",
                           "scrollUp",      "scrollDown",    "content-item1", "content-item7", "btnBuyWeapon0",
                           "btnBuyWeapon6", "btnAdsWeapon2", "btnAdsWeapon6", "DemoTable",     "btnOpenUpgrade"};
  const char* items[] = {"itemRow0", "btnBuyItem0", "btnBuyHealth1", "btnAdsItem2", "btnBuyItem2"};
  for (ink::Vec2 screen : {ink::Vec2{1280, 720}, ink::Vec2{960, 720}}) {
    shoptest::ShopGame g("en", screen);
    g.open();
    ink::TouchService& touch = g.engine().touch;
    auto reachable = [&](const char* name) {
      ink::GameObject* obj = g.engine().world.find(name);
      ink::Vec2 px;
      if (!obj || !touch.centerPixel(*obj, px)) return false;
      // The right and bottom edges lie outside: on the 960 wide screen an x of 959 passes and 960
      // fails.
      bool onScreen = px.x >= 0 && px.y >= 0 && px.x < screen.x && px.y < screen.y;
      // Another object on top at that pixel fails the check, even if the control itself is visible
      // around it.
      return onScreen && touch.pick(px) == obj;
    };
    for (const char* name : weapons) EXPECT_TRUE(reachable(name)) << name << " at " << screen.x;
    // The names in items are looked for only after this switch, so a failed tap ends the test
    // here.
    ASSERT_TRUE(g.tap("downitem"));
    for (const char* name : items) EXPECT_TRUE(reachable(name)) << name << " at " << screen.x;
    ASSERT_TRUE(g.tap("downgold"));
    EXPECT_TRUE(reachable("goldVideo")) << screen.x;
  }
}

TEST(ShopLayout, EverySpriteTheShopDrawsHasItsArt) {
  shoptest::ShopGame g;
  g.open();
  int checked = 0;
  for (auto* s : g.engine().world.findObjectsOfType<ink::SpriteRenderer>(true)) {
    std::filesystem::path file = std::filesystem::path(INKBLADE_ASSET_DIR) / "sprites" / (s->sprite() + ".svg");
    EXPECT_TRUE(std::filesystem::exists(file)) << s->gameObject().name() << ": " << s->sprite();
    ++checked;
  }
  // Keeps the loop from passing with little or nothing to check, as it would if the shop came up
  // empty.
  EXPECT_GT(checked, 100);
  // The level pictures the rows and the dialog switch to.
  for (const auto& row : g.shop().SpriteWeapon)
    for (const std::string& name : row)
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(INKBLADE_ASSET_DIR) / "sprites" / (name + ".svg")))
          << name;
}

}  // namespace
}  // namespace game
