/*
 * Registers the short-lived visual effects as templates. Most builders combine a growing sprite on
 * the root with particle bursts on child objects, then schedule the root's destruction. The
 * helpers at the top supply those parts, and the glow effects share one builder driven by a table.
 * The damage number differs: it is a text with a floating component and schedules no destruction
 * here.
 */
#include "game/scenes/EffectTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/FloatingText.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteEffect.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/ui/DamageNumbers.h"
#include "game/ui/Palette.h"

namespace game {
namespace {

using namespace ink;

// Kept by hand beside registerEffectTemplates: a template added there is missing from
// effectTemplateNames until its name is added here too.
constexpr const char* kNames[] = {"fx/HitSpark",  "fx/BloodRight",  "fx/BloodLeft",   "fx/LevelUp",
                                  "fx/Heal",      "fx/BuffAttack",  "fx/BuffDefense", "fx/StageStart",
                                  "fx/Explosion", "fx/CoinSparkle", "fx/Dust",        "fx/DamageNumber"};

// Adds its components to the root itself, and returns the effect so that the caller can set
// frames, fade or spin.
SpriteEffect& spriteFx(GameObject& root, const std::string& sprite, float life, Vec2 from, Vec2 to,
                       const char* layer = "Effect", int order = 0) {
  auto& sr = root.AddComponent<SpriteRenderer>(sprite);
  sr.sortingLayer = layer;
  sr.orderInLayer = order;
  auto& fx = root.AddComponent<SpriteEffect>();
  fx.lifetime = life;
  fx.scaleFrom = from;
  fx.scaleTo = to;
  return fx;
}

// Turns off looping and the steady rate, so only the definition's `burst` count is emitted. Each
// call makes its own child object, which lets one effect hold several systems, as the explosion
// does with sparks and smoke.
ParticleSystem& burst(GameObject& root, ParticleDef def, const char* layer = "Effect", int order = 1) {
  def.loop = false;
  def.ratePerSecond = 0;
  GameObject& o = root.world().create("particles", &root);
  auto& ps = o.AddComponent<ParticleSystem>(std::move(def));
  ps.sortingLayer = layer;
  ps.orderInLayer = order;
  return ps;
}

// `angle` and `speed` are ranges, low then high, with angles in degrees: {0, 360} scatters in
// every direction. The end colour keeps the start's hue at zero alpha, so sparks fade without
// changing colour.
ParticleDef sparks(Color c, int n, Vec2 angle, Vec2 speed) {
  ParticleDef d;
  d.shape = ParticleDef::Shape::Streak;
  d.burst = n;
  d.maxParticles = n;
  d.lifetime = {0.15f, 0.3f};
  d.speed = speed;
  d.angle = angle;
  d.size = {0.04f, 0.07f};
  d.streakLength = 0.5f;
  d.drag = 6.0f;
  d.colorStart = c;
  d.colorEnd = c.withAlpha(0.0f);
  return d;
}

void blood(GameObject& root, bool fromRight) {
  // The splash flies away from the blow: a hit from the right sprays to the left.
  spriteFx(root, fromRight ? "fx/blood_right" : "fx/blood_left", 0.45f, {0.5f, 0.5f}, {1.1f, 1.1f}).fadeStart = 0.35f;
  ParticleDef d;
  d.burst = 14;
  d.maxParticles = 14;
  d.lifetime = {0.35f, 0.6f};
  d.speed = {2.5f, 5.0f};
  // The ranges mirror each other about the vertical: 180 - 120 = 60 and 180 - 200 = -20. Change
  // them together to keep both sides alike.
  d.angle = fromRight ? Vec2{120.0f, 200.0f} : Vec2{-20.0f, 60.0f};
  d.size = {0.06f, 0.13f};
  d.sizeEnd = 0.6f;
  d.gravity = {0, -14};
  d.colorStart = ui::palette::kBlood;
  d.colorEnd = ui::palette::kBloodDried.withAlpha(0.0f);
  burst(root, d);
}

// Sparks start scattered over a box 1 wide and 1.6 high and climb within 20 degrees of straight
// up. Without a sprite the definition keeps its default shape.
void rising(GameObject& root, Color c, int n, const char* sprite = nullptr) {
  ParticleDef d;
  if (sprite) {
    d.shape = ParticleDef::Shape::Sprite;
    d.sprite = sprite;
  }
  d.burst = n;
  d.maxParticles = n;
  d.lifetime = {0.6f, 1.1f};
  d.speed = {1.0f, 2.2f};
  d.angle = {70.0f, 110.0f};
  d.size = {0.08f, 0.16f};
  d.sizeEnd = 0.3f;
  d.spawnBox = {1.0f, 1.6f};
  d.wobble = 0.4f;
  d.colorStart = c;
  d.colorEnd = c.withAlpha(0.0f);
  burst(root, d);
}

// Effects that are a growing glow with sparks rising from it.
struct GlowEffect {
  const char* name;
  const char* sprite;
  float seconds;  // the glow's life
  float scaleFrom, scaleTo;
  float spin;  // degrees / s
  Color sparks;
  int sparkCount;
  float total;  // seconds until the whole effect is gone
};
// `total` is separate from `seconds` because sparks can outlast the glow: the heal glow ends after
// 0.8 seconds, while its sparks live up to 1.1.
const GlowEffect kGlowEffects[] = {
    {"fx/LevelUp", "fx/levelup_burst", 0.9f, 0.3f, 1.5f, 40.0f, ui::palette::kGold, 24, 1.2f},
    {"fx/Heal", "fx/heal_glow", 0.8f, 0.6f, 1.2f, 0.0f, ui::palette::kHealGlow, 16, 1.1f},
    {"fx/BuffAttack", "fx/buff_ring_attack", 0.6f, 0.3f, 1.4f, 0.0f, ui::palette::kBuffAttackRing, 14, 1.0f},
    {"fx/BuffDefense", "fx/buff_ring_defense", 0.6f, 0.3f, 1.4f, 0.0f, ui::palette::kBuffDefenseRing, 14, 1.0f},
};

// The object holding the effect lives until its longest part has ended.
void lifetime(GameObject& root, float seconds) { root.world().destroy(&root, seconds); }

// A blast: four frames of fire, sparks and a slow cloud of smoke.
void explosion(GameObject& root) {
  // The first frame is also the sprite the renderer starts with, so the picture is right before
  // the frame list takes over.
  auto& fx = spriteFx(root, "fx/explosion_1", 0.55f, {0.6f, 0.6f}, {1.4f, 1.4f});
  fx.frames = {"fx/explosion_1", "fx/explosion_2", "fx/explosion_3", "fx/explosion_4"};
  fx.fadeStart = 0.6f;
  burst(root, sparks(ui::palette::kBlastSpark, 18, {0, 360}, {5, 10}));
  ParticleDef smoke;
  smoke.burst = 10;
  smoke.maxParticles = 10;
  smoke.lifetime = {0.7f, 1.1f};
  smoke.speed = {0.5f, 1.5f};
  smoke.angle = {30, 150};
  smoke.size = {0.5f, 0.9f};
  smoke.sizeEnd = 1.8f;
  smoke.spawnBox = {0.8f, 0.4f};
  smoke.colorStart = Color(0.25f, 0.22f, 0.2f, 0.55f);
  smoke.colorEnd = Color(0.25f, 0.22f, 0.2f, 0.0f);
  // Order -1 puts the smoke behind the fire at 0 and the sparks at 1. Its longest life, 1.1
  // seconds, is what the 1.2 below has to cover.
  burst(root, smoke, "Effect", -1);
  lifetime(root, 1.2f);
}

// A puff of dust to both sides of a foot.
void dust(GameObject& root) {
  // The shared definition blows to the left, 150 to 210 degrees, so a copy turned to -30 to 30
  // supplies the right side. Together they make 12 puffs, the longest lasting 0.55 seconds, just
  // inside the 0.6 given to the root.
  const ParticleDef d = FootDustDef();
  burst(root, d);
  ParticleDef right = d;
  right.angle = {-30, 30};
  burst(root, right);
  lifetime(root, 0.6f);
}

// The number a blow takes off, floating up; ShowDamageNumber sets its text.
void damageNumber(GameObject& root) {
  // "0" only holds the place until the real number is set. Order 20 keeps the digits above the
  // sprites and particles of the other effects on this layer.
  auto& text = root.AddComponent<TextMesh>("0");
  text.style = ui::DamageNumberStyle();
  text.sortingLayer = "Effect";
  text.orderInLayer = 20;
  root.AddComponent<FloatingText>();
}

}  // namespace

// The array has static storage, so the returned pointer stays valid; `count` is overwritten with
// its length.
const char* const* effectTemplateNames(int& count) {
  count = static_cast<int>(std::size(kNames));
  return kNames;
}

void registerEffectTemplates(Templates& t) {
  t.add("fx/HitSpark", [](GameObject& root) {
    auto& fx = spriteFx(root, "fx/hit_spark_1", 0.22f, {0.4f, 0.4f}, {1.0f, 1.0f});
    fx.frames = {"fx/hit_spark_1", "fx/hit_spark_2"};
    fx.fadeStart = 0.3f;
    burst(root, sparks(ui::palette::kHitSpark, 10, {0, 360}, {4, 8}));
    // Outlasts both parts: the flash takes 0.22 seconds and the sparks at most 0.3.
    lifetime(root, 0.4f);
  });
  t.add("fx/BloodRight", [](GameObject& root) {
    blood(root, true);
    lifetime(root, 0.7f);
  });
  t.add("fx/BloodLeft", [](GameObject& root) {
    blood(root, false);
    lifetime(root, 0.7f);
  });
  // Each builder captures its own copy of the row, and the single scale values are used for both x
  // and y.
  for (const GlowEffect& g : kGlowEffects)
    t.add(g.name, [g](GameObject& root) {
      spriteFx(root, g.sprite, g.seconds, {g.scaleFrom, g.scaleFrom}, {g.scaleTo, g.scaleTo}).spin = g.spin;
      rising(root, g.sparks, g.sparkCount);
      lifetime(root, g.total);
    });
  t.add("fx/StageStart", [](GameObject& root) {
    // Drawn on the "UI" layer, unlike the other sprite effects. With no particles to wait for, the
    // root goes exactly when the banner's life ends.
    auto& fx = spriteFx(root, "fx/stage_banner", 1.6f, {0.6f, 0.6f}, {1.0f, 1.0f}, "UI", 10);
    fx.fadeStart = 0.75f;
    lifetime(root, 1.6f);
  });
  t.add("fx/Explosion", explosion);
  t.add("fx/CoinSparkle", [](GameObject& root) {
    auto& fx = spriteFx(root, "fx/coin_sparkle", 0.5f, {0.4f, 0.4f}, {1.0f, 1.0f});
    // Degrees a second, so the sparkle makes a quarter turn in its half second.
    fx.spin = 180.0f;
    lifetime(root, 0.5f);
  });
  t.add("fx/Dust", dust);
  t.add("fx/DamageNumber", damageNumber);
}

// Describes one side only, the left; a caller that wants dust to the right changes `angle` on its
// copy. Puffs grow while they fade, as `sizeEnd` is above 1, and the drag slows them.
ParticleDef FootDustDef() {
  ParticleDef d;
  d.shape = ParticleDef::Shape::Sprite;
  d.sprite = "fx/dust";
  d.burst = 6;
  d.maxParticles = 6;
  d.lifetime = {0.35f, 0.55f};
  d.speed = {0.6f, 1.4f};
  d.angle = {150, 210};
  d.size = {0.25f, 0.4f};
  d.sizeEnd = 1.6f;
  d.drag = 3;
  d.colorStart = Color(1, 1, 1, 0.7f);
  d.colorEnd = Color(1, 1, 1, 0);
  return d;
}

}  // namespace game
