#pragma once
// The fighter of "GamePlay": one object tagged "Player" with its body, colliders and
// `PlayerController`. The gameplay scene creates it and then wires its HUD into the
// controller's scene fields before the first frame.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

ink::GameObject& CreateFighter(ink::World& world, ink::Vec3 position);

}  // namespace game
