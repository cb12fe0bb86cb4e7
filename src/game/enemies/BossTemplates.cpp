#include "game/enemies/BossTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteEffect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/art/ArtTemplates.h"
#include "game/companions/ShardShower.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/FireballFlight.h"
#include "game/enemies/Projectile.h"

namespace game {
namespace {

using namespace ink;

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

// Pieces of boss 4's fire, on the effect layer.
SpriteRenderer& fireSprite(GameObject& o, const char* sprite, int order) {
  auto& sr = o.AddComponent<SpriteRenderer>(sprite);
  sr.sortingLayer = "Effect";
  sr.orderInLayer = order;
  return sr;
}

// Grows from `from` to `to` over `life` seconds, fading after `fadeStart` of it; its object stays.
void flareUp(GameObject& o, float life, Vec2 from, Vec2 to, float fadeStart) {
  auto& fx = o.AddComponent<SpriteEffect>();
  fx.lifetime = life;
  fx.destroyAtEnd = false;  // the template's root goes when the last ember has faded
  fx.scaleFrom = from;
  fx.scaleTo = to;
  fx.fadeStart = fadeStart;
}

// Glowing specks on a child of root; `def` brings the motion, the look is the ember's.
void embers(GameObject& root, const char* name, ParticleDef def, Color start, Color end, int order) {
  def.shape = ParticleDef::Shape::Sprite;
  def.sprite = "fx/ember";
  def.colorStart = start;
  def.colorEnd = end;
  auto& ps = root.world().create(name, &root).AddComponent<ParticleSystem>(def);
  ps.sortingLayer = "Effect";
  ps.orderInLayer = order;
}

// Boss 4's fireball: a comet turned along its fall with a short trail of embers. The ball goes
// on through the floor (it is not stopped by the ground): under the line it is hidden, and a
// splash of fire marks where it went in.
void fireball(GameObject& root) {
  UseProjectileLayer(root);
  constexpr float kFlameScale = 1.0f;  // the sprite's ball of fire is 0.52 units across at 1
  GameObject& flame = root.world().create("Flame", &root);
  flame.setLocalScale({kFlameScale, kFlameScale});
  // Shown once it is turned along its flight: no sideways first frame.
  fireSprite(flame, "fx/fireball", 5).visible = false;
  ParticleDef d;  // particles stay where they were let go: behind a moving ball, a trail
  d.ratePerSecond = 45;
  d.maxParticles = 24;
  d.lifetime = {0.18f, 0.32f};
  d.speed = {0.1f, 0.5f};
  d.angle = {60, 120};  // heat rises a little
  d.size = {0.22f, 0.36f};
  d.sizeEnd = 0.3f;
  d.spawnBox = {0.15f, 0.15f};
  embers(root, "Trail", d, Color(1.0f, 0.85f, 0.55f, 0.95f), Color(0.9f, 0.25f, 0.05f, 0), 4);
  root.AddComponent<RenderClip>(RenderClip::above(kFloorY));
  auto& rb = root.AddComponent<Rigidbody2D>();
  rb.setMass(1.0f);          // the boss's push of 200 gives it 4 units / s
  rb.setGravityScale(1.0f);  // a real fall: the fan bends down as it goes
  rb.setFreezeRotation(true);
  root.AddComponent<CircleCollider2D>(0.3f, Vec2{}, true);
  root.AddComponent<Projectile>().TypeOfBullet = kBossBullet;
  auto& look = root.AddComponent<FireballFlight>();
  look.headAhead = 0.38f * kFlameScale;
  look.splash = kFireSplashTemplate;
}

// Where a fireball goes into the ground: the ground lit, a tongue of fire and embers thrown up.
// Only what is above the line shows, so it reads as fire bursting out of the ground.
void fireSplash(GameObject& root) {
  root.AddComponent<RenderClip>(RenderClip::above(kFloorY));
  GameObject& lit = root.world().create("Glow", &root);
  fireSprite(lit, "fx/ember", 6);
  flareUp(lit, 0.5f, {3.0f, 1.6f}, {8.0f, 2.6f}, 0.3f);
  GameObject& flare = root.world().create("Flare", &root);
  flare.setLocalPosition({0, 0.1f, 0});
  fireSprite(flare, "fx/fire_pillar", 7);
  flareUp(flare, 0.4f, {0.4f, 0.12f}, {0.7f, 0.45f}, 0.25f);
  ParticleDef d;
  d.burst = 12;
  d.maxParticles = 12;
  d.loop = false;
  d.lifetime = {0.3f, 0.55f};
  d.speed = {1.5f, 3.2f};
  d.angle = {35, 145};
  d.size = {0.12f, 0.24f};
  d.sizeEnd = 0.4f;
  d.gravity = {0, -9};
  d.spawnBox = {0.4f, 0.05f};
  embers(root, "Embers", d, Color(1.0f, 0.9f, 0.6f, 1.0f), Color(1.0f, 0.3f, 0.05f, 0), 8);
  root.world().destroy(&root, 0.6f);  // the last ember has faded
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
  auto& ps = dust.AddComponent<ParticleSystem>(BossSlamDustDef());
  ps.sortingLayer = "Effect";
  ps.orderInLayer = 5;
  root.AddComponent<ShardShower>();
  root.world().destroy(&root, 1.9f);  // the last dust has faded
}

}  // namespace

ParticleDef BossSlamDustDef() {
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
  return d;
}

void registerBossTemplates(Templates& templates) {
  templates.add(kAimLineTemplate, [](GameObject& r) {
    line(r, 0.05f, Color(1.0f, 0.2f, 0.3f, 0.75f), Color(1.0f, 0.2f, 0.3f, 0.35f), 10);
  });
  templates.add(kBeamLineTemplate, [](GameObject& r) {
    line(r, 0.32f, Color(1.0f, 0.55f, 1.0f, 0.95f), Color(1.0f, 0.9f, 1.0f, 0.9f), 11);
  });
  templates.add(kBeamImpactTemplate, beamImpact);
  templates.add(kFireballTemplate, fireball);
  templates.add(kFireSplashTemplate, fireSplash);
  templates.add(kUltiRingTemplate, ultiRing);
}

void configureBossTemplate(EnemyController& boss, int type) {
  if (type == kBoss3) {
    boss.Bom = kBombTemplate;
    boss.Laze = kAimLineTemplate;
    boss.childLaze = kBeamLineTemplate;
    boss.effHitlaze = kBeamImpactTemplate;
  } else if (type == kBoss4) {
    boss.EffHitOfBoss4 = kFireballTemplate;
    boss.EffSkillUltoBoss4 = kUltiRingTemplate;
    // Its ultimate sinks it 2.5 units: what goes below the floor line is under the ground. It
    // fights that much above its feet, so that the sinking leaves it lying on the ground line
    // beside the fighter, where every weapon's blow reaches it while it is tired.
    boss.gameObject().AddComponent<RenderClip>(RenderClip::above(kFloorY));
    boss.raisedBy = kBoss4SinkDepth;
  }
}

void lowerRaisedFigure(EnemyController& boss) {
  const float drop = boss.raisedBy;
  if (drop == 0.0f) return;
  GameObject& root = boss.gameObject();
  if (auto* sk = root.GetComponent<anim::SkeletonAnimation>()) sk->skeleton().position.y -= drop;
  if (auto* col = root.GetComponent<BoxCollider2D>()) col->setOffset(col->offset() - Vec2{0, drop});
  if (GameObject* bar = root.findChild("HealthBar")) bar->setLocalPosition(bar->localPosition() - Vec3{0, drop, 0});
}

}  // namespace game
