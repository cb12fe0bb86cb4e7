/*
 * Keeps the sensor centred on its parent fighter every frame and hands whatever enters its trigger
 * to that fighter's takePickup; without a parent or controller the contact is ignored.
 */
#include "game/player/PickupSensor.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"

namespace game {

void PickupSensor::Update() { gameObject().setLocalPosition({0, 0, 0}); }

void PickupSensor::OnTriggerEnter2D(ink::GameObject& other) {
  if (ink::GameObject* fighter = gameObject().parent())
    if (auto* pc = fighter->GetComponent<PlayerController>()) pc->takePickup(other);
}

}  // namespace game
