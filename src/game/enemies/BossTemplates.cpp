#include "game/enemies/BossTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteEffect.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/companions/ShardShower.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/Projectile.h"
#include "game/scenes/ArtTemplates.h"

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

// The slam of boss 4's ultimate, at its feet: a shock ring, dust rising at the floor line while
// it sinks (it goes down from 0.1 s to 1.1 s after the slam) and shards shaken down from above.
void ultiRing(GameObject& root) {
  auto& sr = root.AddComponent<SpriteRenderer>("fx/boss_ulti_circle");
  sr.sortingLayer = "Effect";
  sr.orderInLayer = 4;
  auto& fx = root.AddComponent<SpriteEffect>();
  fx.lifetime = 0.9f;
  fx.destroyAtEnd = false;  // faded out by then; the dust still settles
  fx.scaleFrom = {0.4f, 0.25f};
  fx.scaleTo = {3.2f, 1.4f};
  fx.fadeStart = 0.3f;
  GameObject& dust = root.world().create("Dust", &root);
  ParticleDef d;
  d.shape = ParticleDef::Shape::Sprite;
  d.sprite = "fx/dust";
  d.loop = false;
  d.duration = 1.0f;
  d.ratePerSecond = 28;
  d.maxParticles = 40;
  d.spawnBox = {1.8f, 0.1f};
  d.lifetime = {0.5f, 0.8f};
  d.speed = {0.4f, 1.0f};
  d.angle = {50, 130};
  d.size = {0.35f, 0.6f};
  d.sizeEnd = 1.8f;
  d.drag = 2;
  d.colorStart = Color(0.62f, 0.56f, 0.5f, 0.85f);  // earth thrown up: seen on snow and sand alike
  d.colorEnd = Color(0.62f, 0.56f, 0.5f, 0);
  auto& ps = dust.AddComponent<ParticleSystem>(d);
  ps.sortingLayer = "Effect";
  ps.orderInLayer = 5;
  root.AddComponent<ShardShower>();
  root.world().destroy(&root, 1.9f);  // the last dust has faded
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
    // Its ultimate sinks it 2.5 units: what goes below the floor line is under the ground.
    boss.gameObject().AddComponent<RenderClip>(RenderClip::above(kFloorY));
  }
}

}  // namespace game
