#pragma once
// What the fighter's and the clone's blows share: who is in reach, the bomb
// found near them and the bomb sent back to the boss.
#include <functional>

#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"

namespace game {

class EnemyController;

inline constexpr float kBombSearch = 2.0f;               // units: a bomb this close can be sent back
inline constexpr ink::Vec3 kBombTarget{18.8f, 0.8f, 0};  // the boss at the right edge
inline constexpr float kBombFlight = 1.0f;               // s

// Calls `hit` for every listed enemy closer than `reach` (strictly), on the
// side faced unless `allAround` (an enemy at the same x counts as right). It
// walks a copy of the list: a hit may end an enemy and change it.
void forEnemiesInReach(ink::Vec3 from, float reach, bool allAround, bool right,
                       const std::function<void(ink::GameObject&, EnemyController&)>& hit);
// Takes the last listed bomb closer than kBombSearch while `target` is empty.
void findNearBomb(ink::ObjectRef& target, ink::Vec3 from);
// A blow to the right with a listed bomb in reach on that side sends `target` back.
void sendBombBack(const ink::ObjectRef& target, ink::Vec3 from, bool right, float reach);

}  // namespace game
