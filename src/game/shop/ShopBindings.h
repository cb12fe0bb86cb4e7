#pragma once
namespace ink {
class ScriptRegistry;
}

namespace game {

// Exposes `ShopController`, `DialogGoToShop`, `BtnAdsShop`, `BtnBuyItem` and
// `SelectItem` to scripts: every field under its own name (arrays as "name[i]",
// tables as "name[i][j]") and every operation; list handlers take the name of
// the touched entry's object.
void RegisterShopBindings(ink::ScriptRegistry& reg);

}  // namespace game
