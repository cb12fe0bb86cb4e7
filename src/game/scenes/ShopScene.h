#pragma once
// The "shop" scene: built in world space around the camera at the origin (10
// units tall), so that its dialogs show at the origin and park just above the
// view.
namespace ink {
class GameObject;
class World;
}  // namespace ink

namespace game {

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
}  // namespace shopscene

}  // namespace game
