// The weapons tab: the scrolling list of ten rows and the demo table with its
// buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/BtnAdsShop.h"
#include "game/shop/BtnBuyItem.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopEdgeAnchor.h"
#include "game/shop/ShopScrollView.h"
#include "game/shop/ShopSelectionPanel.h"
#include "game/state/GameManager.h"
#include "game/text/TextBuilders.h"
#include "game/ui/WorldWidgets.h"

namespace game::shopscene {

using namespace ink;
using namespace ui::world;

namespace {

// Builds the weapons tab in two halves: a scrolling list anchored to the left edge and a fixed
// column on the right with the demo table and action buttons. Rows hang under a content node that
// the scroll view moves, while the track and the lower cover stay still beside it. Each row stores
// its parts in the controller's arrays under its weapon index, and the controller then changes
// them by that index. The rows must be built before the tutorial hands, which attach to them. A
// ShopSelectionPanel on the right column holds the title and the buttons that share one place.
constexpr float kRowWidth = 6.8f;
constexpr float kRowHeight = 1.0f;
// Half of kRowWidth, so that rows begin exactly at the list's origin: they span 0 to 6.8. A new
// row width needs a new value here too.
constexpr float kRowX = 3.4f;          // row centre in list units
constexpr float kListTop = 4.1f;       // list origin y with nothing scrolled
constexpr float kViewBottom = -4.55f;  // lower edge of the visible list

void buildRow(World& w, ShopController& shop, CompRef<ShopController> ref, GameObject& content, int i) {
  // The same table places the equipped mark and sets the scroll range, so the rows and both of
  // those stay in step when it changes.
  float y = shop.posWeapon[i].y;
  // The object name counts from 1 while the index counts from 0: weapon 0 is "content-item1". The
  // tutorial hand below looks a row up by this name.
  GameObject& row = listEntry(w, "content-item" + std::to_string(i + 1), &content, {kRowX, y, 0},
                              {kRowWidth, kRowHeight}, i, ref, &ShopController::onClickWeaponList);
  // The two row backgrounds overlap fully at the same order, and neither is hidden here; choosing
  // between them is left to the controller.
  shop.WeaponUp[i] = &SpriteNode(w, "WeaponUp", &row, {}, "ui/row_on", {kRowWidth, kRowHeight}, 10);
  shop.WeaponDown[i] = &SpriteNode(w, "WeaponDown", &row, {}, "ui/row_off", {kRowWidth, kRowHeight}, 10);

  GameObject& slot = SpriteNode(w, "slot", &row, {-2.75f, 0, 0}, "ui/slot", {0.9f, 0.9f}, 11);
  auto& icon = Sprite(Node(w, "icon", &slot, {}), shop.SpriteWeapon[i][0], {0.8f, 0.8f}, 12);
  // imgWeapon has no place for weapon 0, so it is shifted by one: row 1 goes to imgWeapon[0] and
  // row 9 to imgWeapon[8]. Dropping the test would write to index -1.
  if (i >= 1) shop.imgWeapon[i - 1] = &icon;
  shop.Lockkhoa[i] = &SpriteNode(w, "Lockkhoa", &slot, {0.24f, -0.22f, 0}, "ui/lock", {0.42f, 0.42f}, 13);
  // The first weapon's lock is still created, so that Lockkhoa has an object at each weapon index,
  // and is merely hidden.
  if (i == 0) shop.Lockkhoa[i]->SetActive(false);
  GameObject& badge = SpriteNode(w, "level", &slot, {0.36f, 0.33f, 0}, "ui/level_badge", {0.42f, 0.42f}, 13);
  shop.lvVukhi[i] = &Text(w, "lvVukhi", &badge, {0, -0.08f, 0}, "0", 0.24f, kCream, 14);

  Localize(Text(w, "name", &row, {-2.05f, 0.1f, 0}, "", 0.3f, kInk, 14, TextAlign::Left),
           ShopSelectionPanel::WeaponNameKey(i), {2.7f, 0});
  SpriteNode(w, "dmgIcon", &row, {-1.9f, -0.27f, 0}, "ui/icon_swords", {0.28f, 0.28f}, 14);
  // The row starts with the damage in column 0 of the weapon's table; the stored pointer allows a
  // later value to be shown.
  shop.damageweapon[i] =
      &Text(w, "damageweapon", &row, {-1.7f, -0.35f, 0}, shop.damageVukhi[i][0], 0.22f, kInk, 14, TextAlign::Left);
  if (i == 0) shop.txtDesPunch = &Text(w, "txtDesPunch", &row, {-1.0f, -0.35f, 0}, "", 0.2f, kInk, 14, TextAlign::Left);

  GameObject& ads = adsButton(w, "btnAdsWeapon" + std::to_string(i), &row, {0.85f, 0.12f, 0}, "ui/btn_video",
                              {0.6f, 0.6f}, 14, ref, i, &BtnAdsShop::ShowAdsWeapon);
  shop.btnAds[i] = &ads;
  shop.txtAdsWeapon[i] = &Text(w, "txtAdsWeapon", &ads, {0, -0.48f, 0}, "", 0.2f, kInk, 15);

  GameObject& buy = buyButton(w, "btnBuyWeapon" + std::to_string(i), &row, {2.35f, 0, 0}, "ui/button_small_green",
                              {1.75f, 0.78f}, 14, ref, i, &BtnBuyItem::ClickBuyItem);
  shop.btnUpgrades[i] = &buy;
  // Coin and price share this node so that the controller can hide both at once when the badge
  // built below takes their place on the button.
  GameObject& price = Node(w, "CoinMax", &buy, {0, 0.03f, 0});
  SpriteNode(w, "coin", &price, {-0.55f, 0, 0}, "ui/coin_icon", {0.36f, 0.36f}, 15);
  shop.texhMeshCoinUpgrade[i] = &Text(w, "texhMeshCoinUpgrade", &price, {0.18f, -0.1f, 0}, "0", 0.28f, kCream, 16);
  shop.CoinMax[i] = &price;
  shop.SpriteMax[i] = &SpriteNode(w, "SpriteMax", &buy, {0, 0.02f, 0}, "ui/badge_max", {1.2f, 0.64f}, 16);
  shop.SpriteMax[i]->SetActive(false);
  shop.UpgradeAnimation[i] =
      &SpriteNode(w, "UpgradeAnimation", &buy, {0.8f, 0.32f, 0}, "ui/upgrade_arrow", {0.42f, 0.42f}, 17);
  // Badge and arrow start hidden, leaving the coin and price as the button's first look.
  shop.UpgradeAnimation[i]->SetActive(false);
}

void buildList(World& w, ShopController& shop, CompRef<ShopController> ref, GameObject& tab) {
  GameObject& list = Node(w, "WeaponList", &tab, {});
  list.AddComponent<ShopEdgeAnchor>(-1, kListInset, 0.0f);
  // The rows sit one level below the list node so that scrolling can move them alone; the cover
  // and scroll track are children of the list and keep their places.
  GameObject& content = Node(w, "ListContent", &list, {0, kListTop, 0});
  for (int i = 0; i < ShopController::kWeapons; ++i) buildRow(w, shop, ref, content, i);
  // Being a child of the content, the mark scrolls with the rows, and order 18 puts it above the
  // row parts, which end at 17. It starts at weapon 0.
  shop.EquipOneWeapon = &SpriteNode(w, "EquipOneWeapon", &content, shop.posWeapon[0], "ui/equipped", {0.5f, 0.5f}, 18);

  // Covers rows scrolled below the list, as the top bar does above it.
  GameObject& cover = Node(w, "ListBottom", &list, {kRowX + 0.2f, kViewBottom - 0.5f, 0});
  // The cover spans -4.55 down to -5.55, starting at the list's visible edge. Order 50 draws it
  // over the rows, and its collider keeps touches there from reaching a row hidden behind it.
  Panel(cover, {kRowWidth + 1.2f, 1.0f}, kBar, Color::clear(), 50);
  cover.AddComponent<TouchCollider>(Vec2{kRowWidth + 1.2f, 1.0f}).priority = kCoverPriority;

  // These give 3.25 and -4.15, where the two arrow buttons are centred. The track between them is
  // 7.4 - 0.9 = 6.5 tall, which leaves 0.2 between each of its ends and the arrow beside it.
  float top = kBarBottom - 0.45f, bottom = kViewBottom + 0.4f;
  GameObject& scroll = Node(w, "scroll", &list, {kRowX + kRowWidth / 2 + 0.3f, (top + bottom) / 2, 0});
  float trackHeight = top - bottom - 0.9f;
  Panel(scroll, {0.22f, trackHeight}, kBar.withAlpha(0.55f), Color::clear(), 20);
  scroll.AddComponent<TouchCollider>(Vec2{0.4f, trackHeight});
  auto& view = scroll.AddComponent<ShopScrollView>();
  view.content = &content;
  // The range below is how far the content may rise from this y. If the last row stood at -9.63,
  // its lower edge would be at 4.1 - 9.63 - 0.5 = -6.03, and the range -4.55 + 6.03 + 0.1 = 1.58.
  // When the rows already fit, it is zero.
  view.baseY = kListTop;
  // The last row's lower edge may rise up to the bottom of the visible list.
  view.range = (kListTop + shop.posWeapon[ShopController::kWeapons - 1].y - kRowHeight / 2) < kViewBottom
                   ? kViewBottom - (kListTop + shop.posWeapon[ShopController::kWeapons - 1].y - kRowHeight / 2) + 0.1f
                   : 0.0f;
  // One step is 2.14 units, slightly more than the height of two rows.
  view.stepSize = 2.0f * 1.07f;
  // The limits are for the thumb's centre: 3.25 - 0.35 = 2.9 either way. The 0.35 is half the
  // thumb's height, so the thumb stops flush with the track's ends; a different thumb size needs a
  // different value.
  view.trackTop = trackHeight / 2 - 0.35f;
  view.trackBottom = -trackHeight / 2 + 0.35f;
  GameObject& thumb = Node(w, "thumb", &scroll, {0, view.trackTop, 0});
  Panel(thumb, {0.3f, 0.7f}, kGold, kBar, 21);
  view.thumb = &thumb;
  CompRef<ShopScrollView> viewRef(&view);
  Button(w, "scrollUp", &scroll, {0, (top - bottom) / 2, 0}, "ui/arrow_up", {0.5f, 0.5f}, 21, [viewRef] {
    if (auto* v = viewRef.get()) v->Scroll(-1);
  });
  Button(w, "scrollDown", &scroll, {0, -(top - bottom) / 2, 0}, "ui/arrow_down", {0.5f, 0.5f}, 21, [viewRef] {
    if (auto* v = viewRef.get()) v->Scroll(+1);
  });

  // The rows must exist by now, because this hand becomes a child of the first row's buy button
  // and the next one of the second row, index 1.
  shop.HandTutorial[0] = &Hand(w, "Hand0", shop.btnUpgrades[0].get());
  shop.HandTutorial[4] = &Hand(w, "Hand4", w.find("content-item2", true));
}

void buildSide(World& w, ShopController& shop, CompRef<ShopController> ref, GameObject& tab) {
  GameObject& side = Node(w, "WeaponSide", &tab, {kSideX, 0, 0});
  GameObject& banner = SpriteNode(w, "banner", &side, {0, 2.75f, 0}, "ui/panel_header", {4.4f, 0.95f}, 20);
  auto& title = Text(w, "title", &banner, {0, -0.1f, 0}, "", 0.4f, kCream, 21);
  // The title gets its width directly and no text key, since it is handed to the selection panel
  // below instead of being fixed here.
  title.box = {3.6f, 0};
  Localize(Text(w, "hint", &side, {0, 1.85f, 0}, "", 0.24f, kCream, 20), "shop.tryHint", {4.6f, 0});

  GameObject& table = Button(w, "DemoTable", &side, {-0.65f, 0.0f, 0}, "", {3.6f, 3.9f}, 20, [ref] {
    if (auto* s = ref.get()) s->onClickDemoTable();
  });
  // The table's origin is 0.65 left of the column's centre, and the offset brings the touch area
  // back to it. In column units the 3.6 by 3.9 area spans -1.8 to 1.8 and -2.25 to 1.65, ending
  // below the hint at 1.85.
  table.GetComponent<TouchCollider>()->offset = {0.65f, -0.3f};
  SpriteNode(w, "table", &table, {0.75f, -1.85f, 0}, "ui/demo_table", {3.8f, 1.42f}, 20);
  shop.DemoTable = &table;

  GameObject& equip = Button(w, "btnEquip", &side, {-1.4f, -3.55f, 0}, "ui/button_green", {2.5f, 0.96f}, 22, [ref] {
    if (auto* s = ref.get()) s->EquipMentWeapon();
  });
  Localize(Text(w, "label", &equip, {0, -0.08f, 0}, "", 0.38f, kCream, 23), "shop.equip", {2.2f, 0});
  // Hidden until the controller shows it through btnQuipWeapon.
  equip.SetActive(false);
  shop.btnQuipWeapon = &equip;

  GameObject& upgrade =
      Button(w, "btnOpenUpgrade", &side, {1.4f, -3.55f, 0}, "ui/button_orange", {2.5f, 0.96f}, 22, [ref] {
        if (auto* s = ref.get()) s->OnClickUpgrade();
      });
  Localize(Text(w, "label", &upgrade, {0, -0.08f, 0}, "", 0.38f, kCream, 23), "shop.upgrade", {2.2f, 0});
  // This button occupies the same place as the upgrade button, so the two must not show together.
  // It starts hidden, and the selection panel receives both.
  GameObject& buy = Button(w, "btnBuySelected", &side, {1.4f, -3.55f, 0}, "ui/button_blue", {2.5f, 0.96f}, 22, [ref] {
    if (auto* s = ref.get()) s->OnClickBuy();
  });
  Localize(Text(w, "label", &buy, {0, -0.08f, 0}, "", 0.38f, kCream, 23), "shop.buy", {2.2f, 0});
  buy.SetActive(false);
  auto& sel = side.AddComponent<ShopSelectionPanel>();
  sel.shop = ref;
  sel.upgradeButton = &upgrade;
  sel.buyButton = &buy;
  sel.title = &title;

  // Both hands hang on buttons that start inactive, so they cannot be seen until the button itself
  // is shown.
  shop.HandTutorial[5] = &Hand(w, "Hand5", &buy);
  shop.HandTutorial[6] = &Hand(w, "Hand6", &equip);
}

}  // namespace

// The controller's posWeapon, SpriteWeapon and damageVukhi tables must be filled before this call,
// as the rows read them while being built.
void buildWeaponTab(World& w, ShopController& shop, GameObject& tab) {
  CompRef<ShopController> ref(&shop);
  buildList(w, shop, ref, tab);
  buildSide(w, shop, ref, tab);
}

}  // namespace game::shopscene
