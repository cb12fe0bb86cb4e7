// The shop's fixed tables: the weapon catalogue, the items and the advert
// offers.
#include "game/shop/ShopController.h"
#include "game/shop/ShopSelectionPanel.h"
#include "game/text/StringTable.h"

namespace game {

namespace {

// Level pictures: levels 0 and 1 share the first picture, then one per level.
std::array<std::string, ShopController::kLevels> lettered(const std::string& stem) {
  return {stem + "a", stem + "a", stem + "b", stem + "c", stem + "d", stem + "e"};
}
std::array<std::string, ShopController::kLevels> numbered(const std::string& stem) {
  return {stem + "1", stem + "1", stem + "2", stem + "3", stem + "4", stem + "5"};
}

}  // namespace

// The weapon tables are joined by position: row i of each belongs to weapon i, so a weapon added
// or moved in one must be added or moved in all of them.
ShopController::ShopController() {
  // Column level + 1 holds the price of leaving that level: weapon 1 at level 0 pays column 1,
  // 2000 coins. The closing 0 is what the price label shows once level 5 is reached.
  numberUpgradeWeapon = {{
      {0, 5000, 12000, 30000, 50000, 120000, 0},
      {9000, 2000, 3000, 4000, 6000, 8000, 0},
      {20000, 5000, 7000, 10000, 12000, 15000, 0},
      {40000, 10000, 14000, 19000, 24000, 25000, 0},
      {85000, 15000, 28000, 32000, 38000, 45000, 0},
      {170000, 30000, 40000, 55000, 75000, 90000, 0},
      {300000, 50000, 70000, 95000, 110000, 140000, 0},
      {350000, 70000, 90000, 110000, 140000, 180000, 0},
      {420000, 100000, 120000, 140000, 180000, 250000, 0},
      {550000, 120000, 160000, 200000, 250000, 350000, 0},
  }};
  SpriteWeapon = {lettered("icon_nam dam "), numbered("items_stick"), numbered("items_claw"), numbered("items_dai dao"),
                  lettered("icon_kiem "),    lettered("icon_dao "),   lettered("icon_cung "), numbered("items_kich"),
                  numbered("items_axe"),     numbered("items_zed")};
  // Kept as text, one entry per level 0 to 5: weapon 0 reads as percentages, the others as plain
  // numbers.
  damageVukhi = {{
      {"0%", "10%", "25%", "45%", "70%", "100%"},
      {"150", "300", "450", "600", "850", "1050"},
      {"650", "800", "1100", "1400", "1700", "2100"},
      {"1500", "1900", "2500", "3300", "4300", "5500"},
      {"4000", "5000", "6500", "8000", "9500", "11500"},
      {"7500", "9000", "12500", "14000", "17000", "20000"},
      {"16000", "20000", "25000", "32000", "40000", "50000"},
      {"24000", "32000", "42000", "52000", "62000", "75000"},
      {"33000", "45000", "58000", "72000", "85000", "100000"},
      {"45000", "60000", "75000", "95000", "115000", "140000"},
  }};
  // Descriptions in the interface language of the moment the shop opens.
  for (int level = 1; level <= 5; ++level) DesUpgrade[level - 1] = Tr("shop.fistsUpgrade." + std::to_string(level));
  // Weapon 0 has the five level texts above, so this table starts at weapon 1 and is read as
  // DesUpgrade1[id - 1].
  for (int weapon = 1; weapon < kWeapons; ++weapon)
    DesUpgrade1[weapon - 1] = TrFormat("shop.weaponUpgrade", {Tr(ShopSelectionPanel::WeaponNameKey(weapon))});
  AnimationName = {"idle", "skill1", "skill2"};
  // The gaps between rows vary from 1.03 to 1.09, so the heights are listed one by one instead of
  // computed from a step.
  constexpr float rowY[kWeapons] = {-1.05f, -2.13f, -3.16f, -4.22f, -5.30f, -6.35f, -7.41f, -8.48f, -9.55f, -10.64f};
  for (int i = 0; i < kWeapons; ++i) posWeapon[i] = {-0.19f, rowY[i], 0};
  GameobjectName = {"btn-back",      "upweapon",      "downitem", "downgold", "scroll",       "content-item1",
                    "content-item2", "content-item3", "addcoin",  "btnClose", "content-item4"};

  imageItem = {"items_blood a", "items_blood b", "item_dog"};
  // The text is what the item dialog shows and the integer is what BuyItem charges, so both rows
  // must change together.
  numberPriceItem = {"1000", "5000", "100000"};
  numberPriceItemInt = {1000, 5000, 100000};
  for (int item = 0; item < kItems; ++item) DesPriceItem[item] = Tr("shop.itemInfo." + std::to_string(item));

  countAdsWeapon = {0, 0, 15, 25, 55, 110, 180, 220, 250, 360};
  countAdsItem = {1, 3, 60};

  // Uses the same name function as registerDemoSticks, so each entry matches a template registered
  // there.
  for (int i = 0; i < kWeapons; ++i) Sticks[i] = StickTemplateName(i);
}

}  // namespace game
