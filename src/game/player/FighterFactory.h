#pragma once
// The fighter of "GamePlay": one object tagged "Player" with its body,
// colliders and `PlayerController`. The gameplay scene creates it and then
// wires its HUD into the controller's scene fields before the first frame; the
// controller loads its weapon art
// ("Player/" + weapon) on that frame.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace ink {
class Templates;
}

namespace game {

ink::GameObject& CreateFighter(ink::World& world, ink::Vec3 position);

// The weapon art templates "Player/0".."Player/9": the fighter's skeleton with
// that weapon, `Special` on its root.
void registerWeaponArt(ink::Templates& templates);

}  // namespace game
