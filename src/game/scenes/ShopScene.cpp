/*
 * Builds the shop scene: one ShopController on the object "shop", and around it the top bar, three
 * tab roots and the dialogs. Each builder creates objects and stores pointers to them in the
 * controller's fields, so the controller is the state they all share. Clicks travel the other way:
 * a button holds a weak reference, checks it, and calls a controller method directly or through a
 * small forwarding component. The controller has to exist before any builder runs, and the first
 * active tab is chosen last, once the arrays are filled. The shopscene helpers here are also used
 * by the tab builders.
 */
#include "game/scenes/ShopScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/frontend/CoverScreen.h"
#include "game/services/GameServices.h"
#include "game/shop/BtnAdsShop.h"
#include "game/shop/BtnBuyItem.h"
#include "game/shop/SelectItem.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopEdgeAnchor.h"
#include "game/text/TextBuilders.h"
#include "game/ui/WorldWidgets.h"

namespace game {

using namespace ink;
using namespace ui::world;

namespace {

// The top bar: back, the three tabs, the coin counter. It also covers list rows
// scrolled above the list.
void buildTopBar(World& w, ShopController& shop, CompRef<ShopController> ref) {
  // With its centre at 4.35 and a height of 1.3 the bar spans 3.7 to 5.0. That lower edge is
  // kBarBottom in the header, from which the weapon list places its scroll track, so the two have
  // to change together.
  GameObject& bar = Node(w, "TopBar", nullptr, {0, 4.35f, 0});
  Panel(bar, {40.0f, 1.3f}, kBar, kGold.withAlpha(0.8f), 50);
  bar.AddComponent<TouchCollider>(Vec2{40.0f, 1.3f}).priority = kCoverPriority;

  GameObject& back = Button(
      w, "btn-back", nullptr, {}, "ui/btn_back", {0.95f, 0.95f}, 55,
      [ref] {
        if (auto* s = ref.get()) s->onClickBack();
      },
      kBarPriority);
  back.AddComponent<ShopEdgeAnchor>(-1, 0.7f, 4.35f);
  // The HandTutorial slots are filled in several builders: 3 here, 0 and 4 in the weapon list, 5
  // and 6 beside it, 1 and 2 in the upgrade dialog. The numbers must stay distinct.
  shop.HandTutorial[3] = &Hand(w, "Hand3", &back);

  GameObject& tabs = Node(w, "Tabs", nullptr, {});
  tabs.AddComponent<ShopEdgeAnchor>(-1, 1.55f, 4.3f);
  const char* names[ShopController::kTabs] = {"upweapon", "downitem", "downgold"};
  const char* labels[ShopController::kTabs] = {"shop.tab.weapons", "shop.tab.items", "shop.tab.gold"};
  for (int k = 0; k < ShopController::kTabs; ++k) {
    // Tabs stand 2.3 apart and are 2.2 wide, leaving a 0.1 gap: their centres are at 1.15, 3.45
    // and 5.75 from the anchored node. The handler copies k, because the loop variable is gone by
    // the time of a click.
    GameObject& tab = Button(
        w, names[k], &tabs, {1.15f + 2.3f * k, 0, 0}, "", {2.2f, 0.9f}, 55,
        [ref, k] {
          ShopController* s = ref.get();
          if (!s) return;
          if (k == 0)
            s->OnclickbtnShopWeapon();
          else if (k == 1)
            s->OnclickbtnItem();
          else
            s->OnclickbtnCoin();
        },
        kBarPriority);
    // Both faces lie on the same spot at the same order, so just one of them should be active at a
    // time; buildShopScene sets the first state through the two arrays.
    GameObject& on = SpriteNode(w, "on", &tab, {}, "ui/tab_on", {2.2f, 0.9f}, 55);
    Localize(Text(w, "label", &on, {0, -0.12f, 0}, "", 0.34f, kInk, 57), labels[k], {1.9f, 0});
    GameObject& off = SpriteNode(w, "off", &tab, {}, "ui/tab_off", {2.2f, 0.9f}, 55);
    Localize(Text(w, "label", &off, {0, -0.12f, 0}, "", 0.34f, kCream, 57), labels[k], {1.9f, 0});
    shop.btnAllShopON[k] = &on;
    shop.btnAllShopOFF[k] = &off;
  }

  GameObject& coins = Node(w, "CoinCounter", nullptr, {});
  // The plus button reaches 1.55 + 0.35 = 1.9 to the right of the counter's centre, which fits
  // within the 2.15 given to the anchor.
  coins.AddComponent<ShopEdgeAnchor>(+1, 2.15f, 4.35f);
  SpriteNode(w, "frame", &coins, {}, "ui/counter_bg", {2.7f, 0.75f}, 55);
  SpriteNode(w, "coin", &coins, {-1.15f, 0, 0}, "ui/coin_icon", {0.62f, 0.62f}, 56);
  shop.texhMeshTotalCoin = &Text(w, "texhMeshTotalCoin", &coins, {0.15f, -0.14f, 0}, "0", 0.4f, kGold, 57);
  Button(
      w, "addcoin", &coins, {1.55f, 0, 0}, "ui/btn_plus", {0.7f, 0.7f}, 56,
      [ref] {
        if (auto* s = ref.get()) s->OnclickbtnCoin();
      },
      kBarPriority);
}

}  // namespace

namespace shopscene {

GameObject& listEntry(World& w, const std::string& name, GameObject* parent, Vec3 at, Vec2 size, int index,
                      CompRef<ShopController> shop, void (ShopController::*handler)(GameObject&)) {
  // The button starts without a handler because the handler needs a reference to the entry itself,
  // which exists only after this call.
  GameObject& entry = Button(w, name, parent, at, "", size, 20, {});
  entry.AddComponent<SelectItem>(index);
  ObjectRef self(entry);
  // Both references are checked at click time, so a click after the shop or the entry has gone
  // does nothing. The handler pointer itself is not checked and must not be null.
  entry.GetComponent<ink::Button>()->onClick = [shop, self, handler] {
    ShopController* s = shop.get();
    GameObject* e = self.get();
    if (s && e) (s->*handler)(*e);
  };
  return entry;
}

namespace {
// A button whose forwarding component `C` (with its index and the shop) runs `action`.
template <class C>
GameObject& forwardingButton(World& w, const std::string& name, GameObject* parent, Vec3 at, const std::string& art,
                             Vec2 size, int order, CompRef<ShopController> shop, int id, void (C::*action)(),
                             int C::*idField) {
  GameObject& b = Button(w, name, parent, at, art, size, order, {});
  C& forward = b.AddComponent<C>();
  // The index field is passed as a member pointer because the two component types name it
  // differently: idBuyItem and idAds.
  forward.*idField = id;
  forward.shopController = shop;
  CompRef<C> ref(&forward);
  // The click goes to the component on the button, which carries the index and the shop; the
  // action therefore needs no arguments.
  b.GetComponent<ink::Button>()->onClick = [ref, action] {
    if (C* f = ref.get()) (f->*action)();
  };
  return b;
}
}  // namespace

GameObject& buyButton(World& w, const std::string& name, GameObject* parent, Vec3 at, const std::string& art, Vec2 size,
                      int order, CompRef<ShopController> shop, int id, void (BtnBuyItem::*click)()) {
  // The id is a weapon index when click is ClickBuyItem and an item index when it is
  // ClickBuyHealth, so the two arguments must be chosen as a pair.
  return forwardingButton(w, name, parent, at, art, size, order, shop, id, click, &BtnBuyItem::idBuyItem);
}

GameObject& adsButton(World& w, const std::string& name, GameObject* parent, Vec3 at, const std::string& art, Vec2 size,
                      int order, CompRef<ShopController> shop, int id, void (BtnAdsShop::*show)()) {
  return forwardingButton(w, name, parent, at, art, size, order, shop, id, show, &BtnAdsShop::idAds);
}

}  // namespace shopscene

void buildShopScene(World& w) {
  // The persistent singletons, for a run that opens the shop directly; copies
  // met again destroy themselves.
  CreateServiceSingletons(w);
  CreateAudioObject(w);
  // The scene is laid out around the origin, so a camera position left by another scene would show
  // it shifted.
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};

  GameObject& bg = Node(w, "ShopBackground", nullptr, {0, 0, 0});
  Sprite(bg, "ui/shop_bg", {17.8f, 10.0f}, 0).color = Color(0.78f, 0.74f, 0.7f, 1.0f);
  bg.AddComponent<CoverScreen>(Vec2{17.8f, 10.0f});  // a 21:9 screen sees past the art's sides

  GameObject& root = w.create("shop");
  // The builders read tables such as posWeapon, SpriteWeapon, imageItem and numberPriceItem from
  // this component while they run, so it must be added first.
  ShopController& shop = root.AddComponent<ShopController>();
  CompRef<ShopController> ref(&shop);

  buildTopBar(w, shop, ref);
  const char* tabNames[ShopController::kTabs] = {"systemWeapon", "systemItem", "systemGold"};
  for (int k = 0; k < ShopController::kTabs; ++k) {
    GameObject& tab = w.create(tabNames[k]);
    shop.systemAllShop[k] = &tab;
    if (k == 0) shopscene::buildWeaponTab(w, shop, tab);
    if (k == 1) shopscene::buildItemTab(w, shop, tab);
    if (k == 2) shopscene::buildGoldTab(w, shop, tab);
  }
  shopscene::buildDialogs(w, shop);

  // Weapons first; the other tabs wait inactive.
  for (int k = 0; k < ShopController::kTabs; ++k) {
    // This runs after the builders, since it dereferences the pointers they stored. For k = 0 the
    // tab and its "on" face are active; for k = 1 and 2 the tab is inactive and the "off" face
    // shows.
    shop.systemAllShop[k]->SetActive(k == 0);
    shop.btnAllShopON[k]->SetActive(k == 0);
    shop.btnAllShopOFF[k]->SetActive(k != 0);
  }
}

}  // namespace game
