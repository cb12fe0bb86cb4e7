#include "game/enemies/BossTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/fx/SpriteEffect.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/Projectile.h"

namespace game {
namespace {

using namespace ink;

constexpr int kBossBullet = 8;  // Projectile kind: hurts the fighter and vanishes

void line(GameObject& root, float width, Color color, Color end, int order) {
  auto& lr = root.AddComponent<LineRenderer>();
  lr.useWorldSpace = true;  // points are set by the boss when it aims and fires
  lr.width = width;
  lr.color = color;
  lr.endColor = end;
  lr.sortingLayer = "Effect";
  lr.orderInLayer = order;
}

void beamImpact(GameObject& root) {
  auto& sr = root.AddComponent<SpriteRenderer>("fx/beam_impact");
  sr.sortingLayer = "Effect";
  sr.orderInLayer = 12;
  auto& fx = root.AddComponent<SpriteEffect>();
  fx.lifetime = 1.2f;  // the boss destroys it 1.2 s after the beam's first touch
  fx.destroyAtEnd = false;
  fx.scaleFrom = {0.7f, 0.7f};
  fx.scaleTo = {1.3f, 1.3f};
  fx.fadeStart = 0.7f;
  fx.spin = 360.0f;
}

void fireball(GameObject& root) {
  auto& sr = root.AddComponent<SpriteRenderer>("fx/fireball");
  sr.sortingLayer = "Effect";
  sr.orderInLayer = 5;
  root.setLocalScale({0.8f, 0.8f});
  auto& rb = root.AddComponent<Rigidbody2D>();
  rb.setMass(1.0f);          // the boss's push of 200 gives it 4 units / s
  rb.setGravityScale(0.3f);  // falls in a slow arc over its 1.5 s
  rb.setFreezeRotation(true);
  root.AddComponent<CircleCollider2D>(0.3f, Vec2{}, true);
  root.AddComponent<Projectile>().TypeOfBullet = kBossBullet;
}

void ultiRing(GameObject& root) {
  auto& sr = root.AddComponent<SpriteRenderer>("fx/boss_ulti_circle");
  sr.sortingLayer = "Effect";
  sr.orderInLayer = 4;
  auto& fx = root.AddComponent<SpriteEffect>();
  fx.lifetime = 0.9f;
  fx.scaleFrom = {0.4f, 0.25f};
  fx.scaleTo = {3.2f, 1.4f};
  fx.fadeStart = 0.3f;
}

}  // namespace

void registerBossTemplates(Templates& templates) {
  templates.add(kAimLineTemplate, [](GameObject& r) {
    line(r, 0.05f, Color(1.0f, 0.2f, 0.3f, 0.75f), Color(1.0f, 0.2f, 0.3f, 0.35f), 10);
  });
  templates.add(kBeamLineTemplate, [](GameObject& r) {
    line(r, 0.32f, Color(1.0f, 0.55f, 1.0f, 0.95f), Color(1.0f, 0.9f, 1.0f, 0.9f), 11);
  });
  templates.add(kBeamImpactTemplate, beamImpact);
  templates.add(kFireballTemplate, fireball);
  templates.add(kUltiRingTemplate, ultiRing);
}

void configureBossTemplate(EnemyController& boss, int type) {
  if (type == 27) {
    boss.Bom = kBombTemplate;
    boss.Laze = kAimLineTemplate;
    boss.childLaze = kBeamLineTemplate;
    boss.effHitlaze = kBeamImpactTemplate;
  } else if (type == 28) {
    boss.EffHitOfBoss4 = kFireballTemplate;
    boss.EffSkillUltoBoss4 = kUltiRingTemplate;
  }
}

}  // namespace game
