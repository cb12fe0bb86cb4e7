#pragma once
#include "engine/fx/ParticleSystem.h"

namespace ink {
class Templates;
}

namespace game {

// Visual effects as object templates, each destroying itself when done:
//   "fx/HitSpark", "fx/BloodRight" (a blow from the right), "fx/BloodLeft", "fx/LevelUp",
//   "fx/Heal", "fx/BuffAttack", "fx/BuffDefense", "fx/StageStart", "fx/Explosion",
//   "fx/CoinSparkle", "fx/Dust", "fx/DamageNumber" (set its TextMesh text after spawning).
void registerEffectTemplates(ink::Templates& templates);

// Names of every effect template, for the gallery and tests.
const char* const* effectTemplateNames(int& count);

// The puff "fx/Dust" sends to the left of a foot (its twin to the right is the same but for
// the angle).
ink::ParticleDef FootDustDef();

}  // namespace game
