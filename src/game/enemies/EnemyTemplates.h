#pragma once
// Object templates of the enemy side: "Enemy/0".."Enemy/30", the archers' arrow
// "Enemy/Arrow" and boss 3's bomb "Enemy/Bomb".
namespace ink {
class Templates;
class PhysicsWorld;
}  // namespace ink

namespace game {

// Template names of the drops every enemy carries (registered by the companions folder).
inline constexpr const char* kCoinTemplate = "Item/Coin";
inline constexpr const char* kAttackPickupTemplate = "Item/Attack";
inline constexpr const char* kDefensePickupTemplate = "Item/Defense";
inline constexpr const char* kArrowTemplate = "Enemy/Arrow";
inline constexpr const char* kBombTemplate = "Enemy/Bomb";

// Defines the "Enemy" physics layer (enemies pass through each other) and registers the
// templates.
void registerEnemyTemplates(ink::Templates& templates, ink::PhysicsWorld& physics);

}  // namespace game
