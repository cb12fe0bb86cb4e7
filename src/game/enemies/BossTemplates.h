#pragma once
// Object templates of the bosses' skills: boss 3's aiming line, beam line and beam impact, boss 4's
// falling fireball with its splash on the floor and the ring of its ultimate; and the wiring of a
// boss template to them.
#include "engine/fx/ParticleSystem.h"

namespace ink {
class Templates;
}  // namespace ink

namespace game {

class EnemyController;

inline constexpr const char* kAimLineTemplate = "Boss/AimLine";
inline constexpr const char* kBeamLineTemplate = "Boss/BeamLine";
inline constexpr const char* kBeamImpactTemplate = "Boss/BeamImpact";
inline constexpr const char* kFireballTemplate = "Boss/Fireball";
inline constexpr const char* kFireSplashTemplate = "Boss/FireSplash";
inline constexpr const char* kUltiRingTemplate = "Boss/UltiRing";
// Units boss 4 sinks in its ultimate and rises after; it fights raised by as much.
inline constexpr float kBoss4SinkDepth = 2.5f;

void registerBossTemplates(ink::Templates& templates);
// Sets the skill templates a boss of `type` (25..30) uses.
void configureBossTemplate(EnemyController& boss, int type);
// A raised boss's figure, collider and bar drawn `raisedBy` lower, so its feet stay on the line
// its origin is raised from (run once the template is complete).
void lowerRaisedFigure(EnemyController& boss);
// The earth boss 4's ultimate throws up at the floor line while it sinks.
ink::ParticleDef BossSlamDustDef();

}  // namespace game
