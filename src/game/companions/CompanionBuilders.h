#pragma once
// The gameplay scene's companions and critters: art and behaviour for the dog (inactive until owned)
// and the fairy (activated by the fighter), and a frog crossing the background.
namespace ink {
class GameObject;
class World;
class Templates;
}  // namespace ink

namespace game {

inline constexpr const char* kBoneDriftTemplate = "Companion/Bones";  // a clump of shards drifting apart
// The same clump falling into the ground: hidden under the floor line and gone once all under it.
inline constexpr const char* kFallingShardsTemplate = "Companion/FallingShards";

void BuildCompanions(ink::World& world, ink::GameObject& dog, ink::GameObject& tinker, ink::GameObject& fighter);
void BuildDog(ink::GameObject& dog, ink::GameObject& fighter);
void BuildTinker(ink::GameObject& tinker, ink::GameObject& fighter);
ink::GameObject& BuildFrog(ink::World& world, float x);
void registerCompanionTemplates(ink::Templates& templates);

}  // namespace game
