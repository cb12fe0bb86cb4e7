#pragma once
// The drop templates: "Item/Coin" (tag "Coin"), "Item/Attack" and "Item/Defense" (the buff
// pickups, tags "Attack" and "Defense").
namespace ink {
class Templates;
}

namespace game {

void registerDropTemplates(ink::Templates& templates);

}  // namespace game
