/*
 * Publishes the shop's values and click handlers to scripts by name. RegisterShopBindings makes
 * one binder for ShopController and passes it through bindTables, bindScene and bindOps, then
 * binds the dialog, the two button components and SelectItem. Array members are spread out into
 * one field per entry, and the custom getters turn values into text, with "none" for several
 * lookups whose object is missing. The ops call the component's own methods, so a script goes
 * through the same checks as a click.
 */
#include "game/shop/ShopBindings.h"

#include <functional>
#include <string>
#include <type_traits>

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

// Gives x, y and z in that order, separated by single spaces, so a script can split the text into
// three numbers.
std::string formatVec(ink::Vec3 v) {
  return ink::formatValue(v.x) + " " + ink::formatValue(v.y) + " " + ink::formatValue(v.z);
}

// Turns a component reference into a reference to the object that carries it, so scripts see the
// object rather than the component.
template <class C>
std::string formatComp(const ink::CompRef<C>& ref) {
  return ink::formatValue(ink::ObjectRef(ref.object()));
}

// The choice is made at compile time from the entry type, and only the chosen branch is compiled
// for it. That lets arrayField and tableField serve positions, numbers, texts and object
// references with one getter.
template <class V>
std::string formatAny(const V& v) {
  if constexpr (std::is_same_v<V, ink::Vec3>)
    return formatVec(v);
  else
    return ink::formatValue(v);
}

// "name[i]" for every entry of an array member.
template <class V, size_t N>
void arrayField(ink::ClassBinder<ShopController>& b, const std::string& name, std::array<V, N> ShopController::*m) {
  // An array of 3 named "x" gives "x[0]", "x[1]" and "x[2]". The getter stores the member pointer
  // and the index, not the address of an entry, so one registration serves whichever
  // ShopController it is called with. The size comes from the member's type, so resizing the array
  // changes the fields without an edit here.
  for (size_t i = 0; i < N; ++i)
    b.field(name + "[" + std::to_string(i) + "]", Getter([m, i](ShopController& s) { return formatAny((s.*m)[i]); }));
}

// "name[i][j]" for every entry of a table member.
template <class V, size_t N, size_t M>
void tableField(ink::ClassBinder<ShopController>& b, const std::string& name,
                std::array<std::array<V, M>, N> ShopController::*m) {
  // Works like arrayField with two indices: a table of 2 rows and 3 columns gives six fields, from
  // "[0][0]" to "[1][2]". Both indices are captured by value because the loop variables are gone
  // when the getter runs.
  for (size_t i = 0; i < N; ++i)
    for (size_t j = 0; j < M; ++j)
      b.field(name + "[" + std::to_string(i) + "][" + std::to_string(j) + "]",
              Getter([m, i, j](ShopController& s) { return formatAny((s.*m)[i][j]); }));
}

// List handlers take the touched entry's object by name.
ink::GameObject& entryNamed(ShopController& s, const ScriptArgs& a) {
  // Throws on an unknown name, so a list handler gets a real object or is not called at all.
  ink::GameObject* obj = s.world().find(a.s(0));
  if (!obj) throw ink::ScriptError{"no active object '" + a.s(0) + "'"};
  return *obj;
}

// The members listed here must be `std::array`, since the helpers deduce the sizes from that type.
// A member turned into a vector would no longer match and would need a different binding.
void bindTables(ink::ClassBinder<ShopController>& b) {
  tableField(b, "numberUpgradeWeapon", &ShopController::numberUpgradeWeapon);
  tableField(b, "SpriteWeapon", &ShopController::SpriteWeapon);
  tableField(b, "damageVukhi", &ShopController::damageVukhi);
  arrayField(b, "DesUpgrade", &ShopController::DesUpgrade);
  arrayField(b, "DesUpgrade1", &ShopController::DesUpgrade1);
  arrayField(b, "AnimationName", &ShopController::AnimationName);
  arrayField(b, "posWeapon", &ShopController::posWeapon);
  arrayField(b, "GameobjectName", &ShopController::GameobjectName);
  arrayField(b, "imageItem", &ShopController::imageItem);
  arrayField(b, "numberPriceItem", &ShopController::numberPriceItem);
  arrayField(b, "numberPriceItemInt", &ShopController::numberPriceItemInt);
  arrayField(b, "DesPriceItem", &ShopController::DesPriceItem);
  // These are the numbers of videos needed. The numbers watched so far sit in GameManager under
  // the same member names.
  arrayField(b, "countAdsWeapon", &ShopController::countAdsWeapon);
  arrayField(b, "countAdsItem", &ShopController::countAdsItem);
  arrayField(b, "Sticks", &ShopController::Sticks);
}

void bindScene(ink::ClassBinder<ShopController>& b) {
  using S = ShopController;
  // Names with a dot, such as "currentDemoStick.template", are whole field names with getters of
  // their own, worked out on each read. They are not reached by following the field before the
  // dot.
  b.field("id", &S::id)
      .field("isClickDemo", &S::isClickDemo)
      .field("currentAnimationName", &S::currentAnimationName)
      .field("currentDemoStick", &S::currentDemoStick)
      .field("currentDemoStick.template",
             Getter([](S& s) { return s.currentDemoStick ? s.currentDemoStick->templateName() : std::string("none"); }))
      .field("currentDemoStick.animation", Getter([](S& s) {
               // Either step can come up empty: there may be no demo stick, or one without a
               // SkeletonAnimation. Both read as "none", so a script cannot tell the two apart
               // from this field alone.
               auto* o = s.currentDemoStick.get();
               auto* a = o ? o->GetComponent<ink::anim::SkeletonAnimation>() : nullptr;
               return a ? a->animationName() : std::string("none");
             }))
      .field("skeletonAnimation", Getter([](S& s) { return formatComp(s.skeletonAnimation); }))
      .field("indexbtnSHop", &S::indexbtnSHop)
      .field("tutorialShop", &S::tutorialShop)
      .field("c", &S::c);
  // From here to `txtAdsItem` each entry is bound separately, so a script can check a single row,
  // button or label by its index.
  arrayField(b, "WeaponUp", &S::WeaponUp);
  arrayField(b, "WeaponDown", &S::WeaponDown);
  arrayField(b, "Lockkhoa", &S::Lockkhoa);
  arrayField(b, "lvVukhi", &S::lvVukhi);
  arrayField(b, "damageweapon", &S::damageweapon);
  arrayField(b, "texhMeshCoinUpgrade", &S::texhMeshCoinUpgrade);
  arrayField(b, "SpriteMax", &S::SpriteMax);
  arrayField(b, "CoinMax", &S::CoinMax);
  arrayField(b, "UpgradeAnimation", &S::UpgradeAnimation);
  arrayField(b, "btnUpgrades", &S::btnUpgrades);
  arrayField(b, "imgWeapon", &S::imgWeapon);
  arrayField(b, "systemAllShop", &S::systemAllShop);
  arrayField(b, "btnAllShopON", &S::btnAllShopON);
  arrayField(b, "btnAllShopOFF", &S::btnAllShopOFF);
  arrayField(b, "HandTutorial", &S::HandTutorial);
  arrayField(b, "btnAds", &S::btnAds);
  arrayField(b, "txtAdsWeapon", &S::txtAdsWeapon);
  arrayField(b, "btnAdsItem", &S::btnAdsItem);
  arrayField(b, "txtAdsItem", &S::txtAdsItem);
  // This position is relative to the parent object, while the two ".position" fields further down
  // use `position()`. The numbers of the two kinds should not be compared directly.
  b.field("EquipOneWeapon", &S::EquipOneWeapon)
      .field("EquipOneWeapon.localPosition",
             Getter([](S& s) { return s.EquipOneWeapon ? formatVec(s.EquipOneWeapon->localPosition()) : "none"; }))
      .field("btnQuipWeapon", &S::btnQuipWeapon)
      .field("DemoTable", &S::DemoTable)
      .field("texhMeshTotalCoin", &S::texhMeshTotalCoin)
      .field("texhMeshHealth", &S::texhMeshHealth)
      .field("texhMeshHealthMax", &S::texhMeshHealthMax)
      .field("txtDesPunch", &S::txtDesPunch)
      .field("dialogEnoughGold", Getter([](S& s) { return formatComp(s.dialogEnoughGold); }))
      .field("dialogEnoughGold.position", Getter([](S& s) {
               // The dialog is moved rather than destroyed, so its position is how a script can
               // tell an open dialog from one parked at `kParkedAt`.
               auto* d = s.dialogEnoughGold.get();
               return d ? formatVec(d->gameObject().position()) : "none";
             }))
      .field("SystemUpgrade", &S::SystemUpgrade)
      .field("SystemUpgrade.position",
             Getter([](S& s) { return s.SystemUpgrade ? formatVec(s.SystemUpgrade->position()) : "none"; }))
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

// Arguments are read by position: `a.i(0)` is the first as an integer and `a.s(0)` the first as
// text. The ops hand nothing back, so a script learns the outcome by reading the fields bound
// above.
void bindOps(ink::ClassBinder<ShopController>& b) {
  using S = ShopController;
  // List handlers expect the touched object, so the script passes its name and entryNamed finds it
  // before the handler runs.
  b.op("onClickWeaponList", [](S& s, const ScriptArgs& a) { s.onClickWeaponList(entryNamed(s, a)); })
      .op("EquipMentWeapon", [](S& s, const ScriptArgs&) { s.EquipMentWeapon(); })
      .op("ClickBuyItem", [](S& s, const ScriptArgs& a) { s.ClickBuyItem(a.i(0)); })
      .op("OnClickBuy", [](S& s, const ScriptArgs&) { s.OnClickBuy(); })
      .op("onClickDemoTable", [](S& s, const ScriptArgs&) { s.onClickDemoTable(); })
      .op("OnclickbtnShopWeapon", [](S& s, const ScriptArgs&) { s.OnclickbtnShopWeapon(); })
      .op("OnclickbtnItem", [](S& s, const ScriptArgs&) { s.OnclickbtnItem(); })
      .op("OnclickbtnCoin", [](S& s, const ScriptArgs&) { s.OnclickbtnCoin(); })
      .op("onClickBack", [](S& s, const ScriptArgs&) { s.onClickBack(); })
      .op("OnClickUpgrade", [](S& s, const ScriptArgs&) { s.OnClickUpgrade(); })
      .op("OnclickUpgradeInDialog", [](S& s, const ScriptArgs&) { s.OnclickUpgradeInDialog(); })
      .op("OnclickbtnClose", [](S& s, const ScriptArgs&) { s.OnclickbtnClose(); })
      .op("onClickItemList", [](S& s, const ScriptArgs& a) { s.onClickItemList(entryNamed(s, a)); })
      .op("OnclickBuyItem", [](S& s, const ScriptArgs& a) { s.OnclickBuyItem(entryNamed(s, a)); })
      .op("ObclickBuyItemInDialog", [](S& s, const ScriptArgs&) { s.ObclickBuyItemInDialog(); })
      .op("ClickBuyHealth", [](S& s, const ScriptArgs& a) { s.ClickBuyHealth(a.i(0)); })
      .op("CheckBtnAds", [](S& s, const ScriptArgs&) { s.CheckBtnAds(); })
      .op("WatchAdsWeapon", [](S& s, const ScriptArgs& a) { s.WatchAdsWeapon(a.i(0)); })
      .op("WatchAdsItem", [](S& s, const ScriptArgs& a) { s.WatchAdsItem(a.i(0)); })
      .op("onClickGoldList", [](S& s, const ScriptArgs& a) { s.onClickGoldList(entryNamed(s, a)); })
      .op("WatchVideoGoldSuccess", [](S& s, const ScriptArgs&) { s.WatchVideoGoldSuccess(); })
      .op("OpenNotEnoughCoins", [](S& s, const ScriptArgs& a) { s.OpenNotEnoughCoins(a.s(0)); });
}

}  // namespace

// The binder is kept in a local and passed on by reference, so the three helpers add to the same
// class entry.
void RegisterShopBindings(ink::ScriptRegistry& reg) {
  auto shop = reg.cls<ShopController>("ShopController");
  bindTables(shop);
  bindScene(shop);
  bindOps(shop);

  using D = DialogGoToShop;
  // `place` selects the placement that OnClickWatchAds requests, so a script that reads it first
  // knows which video will be asked for. The shop reference goes through formatComp and therefore
  // shows the shop's object.
  reg.cls<D>("DialogGoToShop")
      .field("_shopController", std::function<std::string(D&)>([](D& d) { return formatComp(d._shopController); }))
      .field("_txtCoin", &D::_txtCoin)
      .field("place", &D::place)
      .op("OnClickWatchAds", [](D& d, const ScriptArgs&) { d.OnClickWatchAds(); })
      .op("OnClickGoShop", [](D& d, const ScriptArgs&) { d.OnClickGoShop(); })
      .op("OnClickCloseAdsGold", [](D& d, const ScriptArgs&) { d.OnClickCloseAdsGold(); });

  // Both ops take no argument: the index comes from the button's own `idAds`. This tests the
  // button's wiring, whereas the ShopController ops take the index from the script.
  reg.cls<BtnAdsShop>("BtnAdsShop")
      .field("idAds", &BtnAdsShop::idAds)
      .field("shopController",
             std::function<std::string(BtnAdsShop&)>([](BtnAdsShop& b) { return formatComp(b.shopController); }))
      .op("ShowAdsWeapon", [](BtnAdsShop& b, const ScriptArgs&) { b.ShowAdsWeapon(); })
      .op("ShowAdsItem", [](BtnAdsShop& b, const ScriptArgs&) { b.ShowAdsItem(); });

  // `idBuyItem` is read as a weapon index by `ClickBuyItem` and as an item index by
  // `ClickBuyHealth`, so the op has to suit the kind of button.
  reg.cls<BtnBuyItem>("BtnBuyItem")
      .field("idBuyItem", &BtnBuyItem::idBuyItem)
      .field("shopController",
             std::function<std::string(BtnBuyItem&)>([](BtnBuyItem& b) { return formatComp(b.shopController); }))
      .op("ClickBuyItem", [](BtnBuyItem& b, const ScriptArgs&) { b.ClickBuyItem(); })
      .op("ClickBuyHealth", [](BtnBuyItem& b, const ScriptArgs&) { b.ClickBuyHealth(); });

  // Lets a script check an entry's index before passing its object to a list handler;
  // onClickGoldList, for one, reacts only to -1.
  reg.cls<SelectItem>("SelectItem").field("index", &SelectItem::index);
}

}  // namespace game
