#pragma once
// "EnemyArena": a review stage for the fight without the stage flow: background, ground,
// edges, the fighter, a coin counter tagged "TotalGold" and a few enemies. Scripts add more
// with `call EnemyArena.spawn TYPE X` and look at them with `screenshot`.
namespace ink {
class Engine;
}

namespace game {

void registerEnemyArena(ink::Engine& engine);

}  // namespace game
