#pragma once
// Templates of the fighter's shots and skill effects, by the names the weapon
// moves use ("Effskill1Cloud", "Bullet1Cross", "Effskill2Pike", "Effatk5Zed",
// ...).
namespace ink {
class Templates;
}

namespace game {

void registerWeaponShotTemplates(ink::Templates& templates);
// The projectile kind a shot template carries, or -1 for an unknown name.
int weaponShotKind(const char* templ);

}  // namespace game
