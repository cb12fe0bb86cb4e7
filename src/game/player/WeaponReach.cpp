/*
 * Measures straight-line distance from the attacker to listed enemies and bombs to decide what a
 * blow touches. findNearBomb picks a bomb ahead of time and sendBombBack later throws that one, so
 * a caller keeps the same target reference between the two.
 */
#include "game/player/WeaponReach.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/EnemyController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// Depth counts: at a reach of 2.2, a z difference of 1 leaves about 1.96 units in the plane.
float distance3(ink::Vec3 p, ink::Vec3 q) {
  const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

void forEnemiesInReach(ink::Vec3 from, float reach, bool allAround, bool right,
                       const std::function<void(ink::GameObject&, EnemyController&)>& hit) {
  const std::vector<ink::ObjectRef> enemies = GameManager::AllEnemy;
  for (const ink::ObjectRef& ref : enemies) {
    ink::GameObject* enemy = ref.get();
    if (!enemy) continue;
    const ink::Vec3 p = enemy->position();
    if (!(distance3(from, p) < reach)) continue;
    if (!allAround && !(right ? p.x >= from.x : p.x < from.x)) continue;
    if (auto* ec = enemy->GetComponent<EnemyController>()) hit(*enemy, *ec);
  }
}

void findNearBomb(ink::ObjectRef& target, ink::Vec3 from) {
  if (target) return;
  // There is no break, so with bombs 0.5 and 1.8 units away in that order the second is taken,
  // though it is farther.
  for (const ink::ObjectRef& ref : GameManager::AllBoom)
    if (ink::GameObject* boom = ref.get(); boom && distance3(from, boom->position()) < kBombSearch) target = ref;
}

void sendBombBack(const ink::ObjectRef& target, ink::Vec3 from, bool right, float reach) {
  if (!target || !right) return;
  // The loop only asks whether some bomb is in reach; the one thrown is target, which may be
  // another.
  for (const ink::ObjectRef& ref : std::vector<ink::ObjectRef>(GameManager::AllBoom)) {
    ink::GameObject* boom = ref.get();
    if (boom && distance3(from, boom->position()) < reach && boom->position().x >= from.x) {
      // One tween is enough for however many bombs qualify.
      ink::Tweens::move(*target.get(), kBombTarget, kBombFlight);
      return;
    }
  }
}

}  // namespace game
