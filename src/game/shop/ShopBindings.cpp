/*
 * Connects the shop scene's classes to the script registry, so that scripts can read the shop's
 * state and press its buttons by name. The shop controller is bound in four passes over one
 * binder: tables, weapon rows, dialogs, operations. Most entries point straight at a member;
 * lambdas step in where a value has to be computed from a reference that may be empty, or where a
 * handler needs an argument a script cannot write. Such computed fields answer "none" for an empty
 * reference, whereas a list handler given an unknown object name raises a script error.
 */
#include "game/shop/ShopBindings.h"

#include <functional>
#include <string>
#include <type_traits>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptValues.h"
#include "game/shop/BtnAdsShop.h"
#include "game/shop/BtnBuyItem.h"
#include "game/shop/DialogGoToShop.h"
#include "game/shop/SelectItem.h"
#include "game/shop/ShopController.h"

namespace game {

namespace {

using ink::ScriptArgs;
using Getter = std::function<std::string(ShopController&)>;

// List handlers take the touched entry's object by name.
ink::GameObject& entryNamed(ShopController& s, const ScriptArgs& a) {
  // Looks the object up by the script's first argument. The handlers take a reference, so a failed
  // lookup has to end here: the throw happens before the handler is entered, and the shop's state
  // stays as it was.
  ink::GameObject* obj = s.world().find(a.s(0));
  if (!obj) throw ink::ScriptError{"no active object '" + a.s(0) + "'"};
  return *obj;
}

// Binds the per-weapon and per-item tables. In the nested ones the first index is the weapon and
// the second the level or price entry: `numberUpgradeWeapon[2][3]` is what weapon 2 costs to go
// from level 2 to level 3, because entry 0 is taken by the buy price.
void bindTables(ink::ClassBinder<ShopController>& b) {
  b.field("numberUpgradeWeapon", &ShopController::numberUpgradeWeapon);
  b.field("SpriteWeapon", &ShopController::SpriteWeapon);
  b.field("damageVukhi", &ShopController::damageVukhi);
  b.field("DesUpgrade", &ShopController::DesUpgrade);
  b.field("DesUpgrade1", &ShopController::DesUpgrade1);
  b.field("AnimationName", &ShopController::AnimationName);
  b.field("posWeapon", &ShopController::posWeapon);
  b.field("GameobjectName", &ShopController::GameobjectName);
  b.field("imageItem", &ShopController::imageItem);
  b.field("numberPriceItem", &ShopController::numberPriceItem);
  b.field("numberPriceItemInt", &ShopController::numberPriceItemInt);
  b.field("DesPriceItem", &ShopController::DesPriceItem);
  b.field("countAdsWeapon", &ShopController::countAdsWeapon);
  b.field("countAdsItem", &ShopController::countAdsItem);
  // Unlike the tables above, these template names come from the scene wiring and not from the
  // constructor. `SpawnDemoStick` picks one of them with `id`.
  b.field("Sticks", &ShopController::Sticks);
}

// The weapon table on show and its demo fighter.
void bindWeaponTable(ink::ClassBinder<ShopController>& b) {
  using S = ShopController;
  // The dotted names are computed entries beside the plain reference: they let a script ask which
  // figure stands on the table and what it is playing without holding the object.
  b.field("id", &S::id)
      .field("isClickDemo", &S::isClickDemo)
      .field("currentAnimationName", &S::currentAnimationName)
      .field("currentDemoStick", &S::currentDemoStick)
      .field("currentDemoStick.template",
             Getter([](S& s) { return s.currentDemoStick ? s.currentDemoStick->templateName() : std::string("none"); }))
      .field("currentDemoStick.animation", Getter([](S& s) {
               // Goes from the figure to its animator in two guarded steps, so a missing figure
               // and a figure without an animator both give "none". It asks the figure itself
               // because `skeletonAnimation` is meant for the time of a demo move, while this
               // entry should also answer when the figure is idle.
               auto* o = s.currentDemoStick.get();
               auto* a = o ? o->GetComponent<ink::anim::SkeletonAnimation>() : nullptr;
               return a ? a->animationName() : std::string("none");
             }))
      .field("skeletonAnimation", &S::skeletonAnimation)
      .field("indexbtnSHop", &S::indexbtnSHop)
      .field("tutorialShop", &S::tutorialShop)
      .field("c", &S::c);
  b.field("WeaponUp", &S::WeaponUp);
  b.field("WeaponDown", &S::WeaponDown);
  b.field("Lockkhoa", &S::Lockkhoa);
  b.field("lvVukhi", &S::lvVukhi);
  b.field("damageweapon", &S::damageweapon);
  b.field("texhMeshCoinUpgrade", &S::texhMeshCoinUpgrade);
  b.field("SpriteMax", &S::SpriteMax);
  b.field("CoinMax", &S::CoinMax);
  b.field("UpgradeAnimation", &S::UpgradeAnimation);
  b.field("btnUpgrades", &S::btnUpgrades);
  // One entry shorter than the other row arrays, since weapon 0 has no picture here:
  // `imgWeapon[0]` belongs to weapon 1, and weapon 3 is found at `imgWeapon[2]`.
  b.field("imgWeapon", &S::imgWeapon);
  b.field("systemAllShop", &S::systemAllShop);
  b.field("btnAllShopON", &S::btnAllShopON);
  b.field("btnAllShopOFF", &S::btnAllShopOFF);
  b.field("HandTutorial", &S::HandTutorial);
  b.field("btnAds", &S::btnAds);
  b.field("txtAdsWeapon", &S::txtAdsWeapon);
  b.field("btnAdsItem", &S::btnAdsItem);
  b.field("txtAdsItem", &S::txtAdsItem);
}

// The dialogs (shown by position) and the counters of the rest of the scene.
void bindDialogs(ink::ClassBinder<ShopController>& b) {
  using S = ShopController;
  // The moving dialogs are opened and closed by changing their position, so being active says
  // nothing about being open. A script compares the position entries with the origin (shown) and y
  // = 10 (parked). The equipped marker is read in local units instead, because `posWeapon` is
  // given relative to the list.
  b.field("EquipOneWeapon", &S::EquipOneWeapon)
      .field("EquipOneWeapon.localPosition", Getter([](S& s) {
               return s.EquipOneWeapon ? ink::formatValue(s.EquipOneWeapon->localPosition()) : "none";
             }))
      .field("btnQuipWeapon", &S::btnQuipWeapon)
      .field("DemoTable", &S::DemoTable)
      .field("texhMeshTotalCoin", &S::texhMeshTotalCoin)
      .field("texhMeshHealth", &S::texhMeshHealth)
      .field("texhMeshHealthMax", &S::texhMeshHealthMax)
      .field("txtDesPunch", &S::txtDesPunch)
      .field("dialogEnoughGold", &S::dialogEnoughGold)
      .field("dialogEnoughGold.position", Getter([](S& s) {
               auto* d = s.dialogEnoughGold.get();
               return d ? ink::formatValue(d->gameObject().position()) : "none";
             }))
      .field("SystemUpgrade", &S::SystemUpgrade)
      .field("SystemUpgrade.position",
             Getter([](S& s) { return s.SystemUpgrade ? ink::formatValue(s.SystemUpgrade->position()) : "none"; }))
      .field("ImageUpgradeNow", &S::ImageUpgradeNow)
      .field("ImageUpgradeNext", &S::ImageUpgradeNext)
      .field("texhMeshCoinUpgradeInDialog", &S::texhMeshCoinUpgradeInDialog)
      .field("texhMeshNow", &S::texhMeshNow)
      .field("texhMeshNext", &S::texhMeshNext)
      .field("texhMeshDesUpgrade", &S::texhMeshDesUpgrade)
      .field("SystemItem", &S::SystemItem)
      .field("priceItemInDialog", &S::priceItemInDialog)
      .field("DesItemInDialog", &S::DesItemInDialog)
      .field("ImageBuyItem", &S::ImageBuyItem)
      .field("Dog", &S::Dog)
      .field("DogPrice", &S::DogPrice)
      .field("_txtCoinAdsShop", &S::_txtCoinAdsShop)
      .field("CoinsByStage", Getter([](S&) { return ink::formatValue(S::CoinsByStage()); }));
}

// Operations whose arguments are numbers or text, or that have none, are bound directly. The four
// that expect a touched object go through `entryNamed`, and the animation callback gets an empty
// animation made on the spot.
void bindOps(ink::ClassBinder<ShopController>& b) {
  using S = ShopController;
  b.op("onClickWeaponList", [](S& s, const ScriptArgs& a) { s.onClickWeaponList(entryNamed(s, a)); })
      .op("EquipMentWeapon", &S::EquipMentWeapon)
      .op("ClickBuyItem", &S::ClickBuyItem)
      .op("OnClickBuy", &S::OnClickBuy)
      .op("onClickDemoTable", &S::onClickDemoTable)
      .op("OnclickbtnShopWeapon", &S::OnclickbtnShopWeapon)
      .op("OnclickbtnItem", &S::OnclickbtnItem)
      .op("OnclickbtnCoin", &S::OnclickbtnCoin)
      .op("onClickBack", &S::onClickBack)
      .op("OnClickUpgrade", &S::OnClickUpgrade)
      .op("OnclickUpgradeInDialog", &S::OnclickUpgradeInDialog)
      .op("OnclickbtnClose", &S::OnclickbtnClose)
      .op("onClickItemList", [](S& s, const ScriptArgs& a) { s.onClickItemList(entryNamed(s, a)); })
      .op("OnclickBuyItem", [](S& s, const ScriptArgs& a) { s.OnclickBuyItem(entryNamed(s, a)); })
      .op("ObclickBuyItemInDialog", &S::ObclickBuyItemInDialog)
      .op("ClickBuyHealth", &S::ClickBuyHealth)
      .op("CheckBtnAds", &S::CheckBtnAds)
      .op("WatchAdsWeapon", &S::WatchAdsWeapon)
      .op("WatchAdsItem", &S::WatchAdsItem)
      .op("onClickGoldList", [](S& s, const ScriptArgs& a) { s.onClickGoldList(entryNamed(s, a)); })
      .op("WatchVideoGoldSuccess", &S::WatchVideoGoldSuccess)
      // The demo move's animation reports its end (which animation does not matter).
      .op("AnimationComplete", [](S& s, const ScriptArgs&) { s.AnimationComplete(ink::anim::Animation{}); })
      .op("OpenNotEnoughCoins", &S::OpenNotEnoughCoins);
}

}  // namespace

// The four helpers take the binder by reference, so all their entries land on the same class. A
// new shop member becomes visible to scripts only when it is added to one of them.
void RegisterShopBindings(ink::ScriptRegistry& reg) {
  auto shop = reg.cls<ShopController>("ShopController");
  bindTables(shop);
  bindWeaponTable(shop);
  bindDialogs(shop);
  bindOps(shop);

  using D = DialogGoToShop;
  // `OnClickWatchAds` requests a video for whatever `place` holds at that moment.
  // `OpenNotEnoughCoins` sets it before showing the dialog, so a script that calls the operation
  // directly gets the placement left from the last opening, or the default "gold_weapon".
  reg.cls<D>("DialogGoToShop")
      .field("_shopController", &D::_shopController)
      .field("_txtCoin", &D::_txtCoin)
      .field("place", &D::place)
      .op("OnClickWatchAds", &D::OnClickWatchAds)
      .op("OnClickGoShop", &D::OnClickGoShop)
      .op("OnClickCloseAdsGold", &D::OnClickCloseAdsGold);

  // The operation decides what `idAds` means: 2 is weapon 2 for `ShowAdsWeapon` but the coin dog
  // for `ShowAdsItem`.
  reg.cls<BtnAdsShop>("BtnAdsShop")
      .field("idAds", &BtnAdsShop::idAds)
      .field("shopController", &BtnAdsShop::shopController)
      .op("ShowAdsWeapon", &BtnAdsShop::ShowAdsWeapon)
      .op("ShowAdsItem", &BtnAdsShop::ShowAdsItem);

  // As with the advert buttons, the index has no type of its own: 1 is a weapon row for
  // `ClickBuyItem` and the big potion for `ClickBuyHealth`.
  reg.cls<BtnBuyItem>("BtnBuyItem")
      .field("idBuyItem", &BtnBuyItem::idBuyItem)
      .field("shopController", &BtnBuyItem::shopController)
      .op("ClickBuyItem", &BtnBuyItem::ClickBuyItem)
      .op("ClickBuyHealth", &BtnBuyItem::ClickBuyHealth);

  // The index can be -1, for the gold-by-video entry, so it must not be used as an array position
  // without a check.
  reg.cls<SelectItem>("SelectItem").field("index", &SelectItem::index);
}

}  // namespace game
