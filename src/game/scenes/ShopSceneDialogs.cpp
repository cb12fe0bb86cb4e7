// The shop's three dialogs: upgrade (moved in and parked), item (activated) and
// not enough coins (moved in and parked).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/DialogGoToShop.h"
#include "game/shop/ShopController.h"
#include "game/text/TextBuilders.h"
#include "game/ui/WorldWidgets.h"

namespace game::shopscene {

using namespace ink;
using namespace ui::world;

namespace {

// Builds the three dialogs on a common frame and gives the controller the texts, pictures and
// roots it needs to fill and show them. The upgrade and item dialogs send their clicks to the
// ShopController, while the coin dialog sends them to its own DialogGoToShop component, which
// holds a reference to the shop. Each dialog is laid out in coordinates relative to its root, so
// moving or deactivating the root takes the backdrop, panel and buttons along. Drawing orders
// start at 100 for the backdrop and rise to 105 for labels on buttons, all in this one layer.
constexpr const char* kLayer = "Overlay";

// A dimmed backdrop that swallows touches, and the panel with its ribbon title.
GameObject& dialogFrame(World& w, const std::string& name, const std::string& titleKey, Vec2 size) {
  GameObject& root = w.create(name);
  GameObject& dim = Node(w, "dim", &root, {});
  auto& d = dim.AddComponent<ShapeRenderer>();
  // The view is 10 units tall, so this height just covers it while the dialog stands at the
  // origin; the width of 40 leaves room for wide screens. As a child of the root, the backdrop
  // leaves the view with a parked dialog.
  d.size = {40.0f, 10.0f};
  d.color = Color(0, 0, 0, 0.6f);
  d.sortingLayer = kLayer;
  d.orderInLayer = 100;
  dim.AddComponent<TouchCollider>(Vec2{40.0f, 10.0f}).priority = kDialogPriority;
  SpriteNode(w, "panel", &root, {}, "ui/panel_medium", size, 101, kLayer);
  // The ribbon straddles the panel's upper edge. For a 7.6 by 5.0 panel it is centred at 2.45 and
  // spans 1.9 to 3.0, with the panel's edge at 2.5; it is 5.32 wide and its title gets 4.18.
  GameObject& ribbon =
      SpriteNode(w, "ribbon", &root, {0, size.y / 2 - 0.05f, 0}, "ui/panel_header", {size.x * 0.7f, 1.1f}, 102, kLayer);
  Localize(Text(w, "title", &ribbon, {0, -0.08f, 0}, "", 0.42f, kCream, 103, TextAlign::Center, kLayer), titleKey,
           {size.x * 0.55f, 0});
  return root;
}

GameObject& dialogButton(World& w, const std::string& name, GameObject& parent, Vec3 at, const std::string& art,
                         Vec2 size, std::function<void()> onClick) {
  // The priority is one above the backdrop's, which covers the same area and would otherwise
  // compete for the touch.
  return Button(w, name, &parent, at, art, size, 104, std::move(onClick), kDialogPriority + 1, kLayer);
}

void buildUpgradeDialog(World& w, ShopController& shop, CompRef<ShopController> ref) {
  GameObject& root = dialogFrame(w, "SystemUpgrade", "shop.upgrade", {7.6f, 5.0f});
  shop.SystemUpgrade = &root;
  for (int k = 0; k < 2; ++k) {
    // The left slot shows the present level and the right one the next. Each pass stores its
    // picture and text in the matching pair of controller fields.
    float x = k == 0 ? -2.0f : 2.0f;
    SpriteNode(w, "slot", &root, {x, 0.55f, 0}, "ui/slot", {1.8f, 1.8f}, 102, kLayer);
    // Weapon 0's first sprite is just a starting picture; the controller receives the renderer so
    // that it can show another weapon.
    auto& img = Sprite(Node(w, k == 0 ? "ImageUpgradeNow" : "ImageUpgradeNext", &root, {x, 0.55f, 0}),
                       shop.SpriteWeapon[0][0], {1.5f, 1.5f}, 103, kLayer);
    GameObject& badge =
        SpriteNode(w, "level", &root, {x - 0.7f, 1.25f, 0}, "ui/level_badge", {0.6f, 0.6f}, 104, kLayer);
    auto& lv = Text(w, k == 0 ? "texhMeshNow" : "texhMeshNext", &badge, {0, -0.1f, 0}, "", 0.3f, kCream, 105,
                    TextAlign::Center, kLayer);
    (k == 0 ? shop.ImageUpgradeNow : shop.ImageUpgradeNext) = &img;
    (k == 0 ? shop.texhMeshNow : shop.texhMeshNext) = &lv;
  }
  GameObject& arrow = SpriteNode(w, "arrow", &root, {0, 0.55f, 0}, "ui/upgrade_arrow", {0.8f, 0.8f}, 103, kLayer);
  // The weapon rows use the same art unrotated; here a quarter turn makes it lie along the line
  // between the two slots.
  arrow.setLocalRotation(-90.0f);
  shop.texhMeshDesUpgrade =
      &Text(w, "texhMeshDesUpgrade", &root, {0, -0.85f, 0}, "", 0.28f, kInk, 103, TextAlign::Center, kLayer);
  GameObject& up = dialogButton(w, "btnUpgrade", root, {0, -1.75f, 0}, "ui/button_green", {3.0f, 1.0f}, [ref] {
    if (auto* s = ref.get()) s->OnclickUpgradeInDialog();
  });
  SpriteNode(w, "coin", &up, {-0.9f, 0.03f, 0}, "ui/coin_icon", {0.5f, 0.5f}, 105, kLayer);
  shop.texhMeshCoinUpgradeInDialog = &Text(w, "texhMeshCoinUpgradeInDialog", &up, {0.25f, -0.12f, 0}, "", 0.36f, kCream,
                                           105, TextAlign::Center, kLayer);
  // The item dialog's close button calls the same OnclickbtnClose, so a change to that method
  // affects both dialogs.
  GameObject& close = dialogButton(w, "btnClose", root, {3.55f, 2.2f, 0}, "ui/btn_close", {0.85f, 0.85f}, [ref] {
    if (auto* s = ref.get()) s->OnclickbtnClose();
  });
  // The hands are children of the buttons they point at, so they move in and out together with the
  // dialog.
  shop.HandTutorial[1] = &Hand(w, "Hand1", &up);
  shop.HandTutorial[2] = &Hand(w, "Hand2", &close);
  // The dialog is parked by position and left active, so showing it means moving the root, not
  // activating it.
  root.setPosition(ShopController::kParkedAt);
}

void buildItemDialog(World& w, ShopController& shop, CompRef<ShopController> ref) {
  // This object's name differs from the items tab's "systemItem" only in the case of its first
  // letter, which matters to any lookup by name.
  GameObject& root = dialogFrame(w, "SystemItem", "shop.buyItem", {7.6f, 5.0f});
  shop.SystemItem = &root;
  SpriteNode(w, "slot", &root, {0, 0.75f, 0}, "ui/slot", {1.9f, 1.9f}, 102, kLayer);
  // Item 0's picture is a starting value, as the dialog is shared by the items; picture,
  // description and price are reached through the controller's fields.
  shop.ImageBuyItem =
      &Sprite(Node(w, "ImageBuyItem", &root, {0, 0.75f, 0}), shop.imageItem[0], {1.6f, 1.6f}, 103, kLayer);
  shop.DesItemInDialog =
      &Text(w, "DesItemInDialog", &root, {0, -0.65f, 0}, "", 0.22f, kInk, 103, TextAlign::Center, kLayer);
  GameObject& buy = dialogButton(w, "btnBuyItemInDialog", root, {0, -1.7f, 0}, "ui/button_green", {3.0f, 1.0f}, [ref] {
    if (auto* s = ref.get()) s->ObclickBuyItemInDialog();
  });
  SpriteNode(w, "coin", &buy, {-0.9f, 0.03f, 0}, "ui/coin_icon", {0.5f, 0.5f}, 105, kLayer);
  shop.priceItemInDialog =
      &Text(w, "priceItemInDialog", &buy, {0.25f, -0.12f, 0}, "", 0.36f, kCream, 105, TextAlign::Center, kLayer);
  dialogButton(w, "btnCloseItem", root, {3.55f, 2.2f, 0}, "ui/btn_close", {0.85f, 0.85f}, [ref] {
    if (auto* s = ref.get()) s->OnclickbtnClose();
  });
  // Unlike the other two, this dialog stays at the origin, so it has to start inactive; otherwise
  // its backdrop would cover the shop as soon as the scene opens.
  root.SetActive(false);
}

void buildNotEnoughCoins(World& w, ShopController& shop, CompRef<ShopController> ref) {
  GameObject& root = dialogFrame(w, "dialogEnoughGold", "shop.notEnoughCoins", {7.0f, 4.6f});
  auto& dialog = root.AddComponent<DialogGoToShop>();
  // The component gets its own reference to the shop because the buttons below call the component
  // and not the controller.
  dialog._shopController = ref;
  shop.dialogEnoughGold = &dialog;
  CompRef<DialogGoToShop> dref(&dialog);
  Localize(Text(w, "line", &root, {0, 0.85f, 0}, "", 0.28f, kInk, 103, TextAlign::Center, kLayer), "shop.watchForCoins",
           {6.0f, 0});
  GameObject& amount = SpriteNode(w, "amount", &root, {0, 0.05f, 0}, "ui/counter_bg", {2.8f, 0.75f}, 103, kLayer);
  SpriteNode(w, "coin", &amount, {-1.0f, 0, 0}, "ui/coin_icon", {0.55f, 0.55f}, 104, kLayer);
  dialog._txtCoin = &Text(w, "_txtCoin", &amount, {0.2f, -0.14f, 0}, "", 0.38f, kGold, 105, TextAlign::Center, kLayer);
  // The two buttons sit at -1.55 and 1.55 and are 2.8 wide, so they span -2.95 to -0.15 and 0.15
  // to 2.95: a 0.3 gap, inside the panel's half width of 3.5.
  GameObject& watch =
      dialogButton(w, "btnWatchAdsGold", root, {-1.55f, -1.3f, 0}, "ui/button_blue", {2.8f, 1.0f}, [dref] {
        if (auto* d = dref.get()) d->OnClickWatchAds();
      });
  SpriteNode(w, "video", &watch, {-0.85f, 0.03f, 0}, "ui/icon_video", {0.5f, 0.5f}, 105, kLayer);
  Localize(Text(w, "label", &watch, {0.3f, -0.1f, 0}, "", 0.34f, kCream, 105, TextAlign::Center, kLayer), "shop.watch",
           {1.8f, 0});
  GameObject& go = dialogButton(w, "btnGoShop", root, {1.55f, -1.3f, 0}, "ui/button_orange", {2.8f, 1.0f}, [dref] {
    if (auto* d = dref.get()) d->OnClickGoShop();
  });
  Localize(Text(w, "label", &go, {0, -0.1f, 0}, "", 0.34f, kCream, 105, TextAlign::Center, kLayer), "shop.getCoins",
           {2.5f, 0});
  dialogButton(w, "btnCloseAdsGold", root, {3.25f, 2.0f, 0}, "ui/btn_close", {0.85f, 0.85f}, [dref] {
    if (auto* d = dref.get()) d->OnClickCloseAdsGold();
  });
  // Parked like the upgrade dialog; the controller keeps the component, not the root, in
  // dialogEnoughGold.
  root.setPosition(ShopController::kParkedAt);
}

}  // namespace

// The controller's SpriteWeapon and imageItem tables must be filled before this call, since the
// first pictures are read from them. The three builders write to separate fields and do not depend
// on one another's order.
void buildDialogs(World& w, ShopController& shop) {
  CompRef<ShopController> ref(&shop);
  buildUpgradeDialog(w, shop, ref);
  buildItemDialog(w, shop, ref);
  buildNotEnoughCoins(w, shop, ref);
}

}  // namespace game::shopscene
