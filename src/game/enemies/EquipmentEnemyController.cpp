/*
 * Picks an enemy's weapon look once, when it starts, and shows it again every frame.
 */
#include "game/enemies/EquipmentEnemyController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {

void EquipmentEnemyController::Start() { id = lookOfRegion(GameManager::map); }

void EquipmentEnemyController::Update() {
  if (auto* anim = gameObject().GetComponent<ink::anim::SkeletonAnimation>()) showLooks(*anim, attachments, id);
}

void AddEnemyWeaponLooks(ink::GameObject& enemy) {
  auto* anim = enemy.GetComponent<ink::anim::SkeletonAnimation>();
  if (!anim) return;
  // Picture names count from 1 but id from 0: region 3 gives id 2, the name ending in "_3".
  auto looks = weaponSlots(anim->skeleton().data(), "weapons/enemy/", 1, 5);
  if (looks.empty()) return;
  enemy.AddComponent<EquipmentEnemyController>().attachments = std::move(looks);
}

}  // namespace game
