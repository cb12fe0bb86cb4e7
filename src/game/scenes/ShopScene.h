#pragma once
// The "shop" scene: built in world space around the camera at the origin (10
// units tall), so that its dialogs show at the origin and park just above the
// view.
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"

namespace ink {
class GameObject;
class World;
}  // namespace ink

namespace game {

class BtnAdsShop;
class BtnBuyItem;
class ShopController;

void buildShopScene(ink::World& w);

// Parts of the scene, each wiring its references into the controller.
namespace shopscene {
inline constexpr float kListInset = 0.6f;  // list origin from the left edge
inline constexpr float kSideX = 3.575f;    // centre of the right-hand column
inline constexpr float kBarBottom = 3.7f;  // lower edge of the top bar
void buildWeaponTab(ink::World& w, ShopController& shop, ink::GameObject& tab);
void buildItemTab(ink::World& w, ShopController& shop, ink::GameObject& tab);
void buildGoldTab(ink::World& w, ShopController& shop, ink::GameObject& tab);
void buildDialogs(ink::World& w, ShopController& shop);

// A list entry: touched, it hands its own object (with its `SelectItem` index) to `handler`.
ink::GameObject& listEntry(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 at,
                           ink::Vec2 size, int index, ink::CompRef<ShopController> shop,
                           void (ShopController::*handler)(ink::GameObject&));
// Buy and advert buttons carrying their weapon or item index.
ink::GameObject& buyButton(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 at,
                           const std::string& art, ink::Vec2 size, int order, ink::CompRef<ShopController> shop, int id,
                           void (BtnBuyItem::*click)());
ink::GameObject& adsButton(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 at,
                           const std::string& art, ink::Vec2 size, int order, ink::CompRef<ShopController> shop, int id,
                           void (BtnAdsShop::*show)());
}  // namespace shopscene

}  // namespace game
