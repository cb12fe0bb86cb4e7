// The templates of the fighter's shots, blades, clouds and spikes. Each carries
// a `Projectile` of its weapon's kind, a trigger that meets enemies and the
// ground, and a body the spawning move pushes.
#include "game/player/WeaponTemplates.h"

#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/enemies/Projectile.h"

namespace game {

namespace {

struct ShotLook {
  const char* name;
  const char* sprite;    // sprite name, or nullptr for a skeleton
  const char* skeleton;  // skeleton asset with one "animation", or nullptr
  bool loop;             // the skeleton's animation loops
  ink::Vec2 artScale;    // the drawing's scale inside the object (x -1: mirrored)
  ink::Vec2 artOffset;   // units
  ink::Vec2 box;         // trigger size, units
  ink::Vec2 boxOffset;   // units
  float gravity;         // gravity scale; 0 flies straight
  int kind;              // TypeOfBullet
};

// The moves' scales and forces assume the drawing points right at scale 1,
// except where a move gives scale x -1 facing right: those drawings point left.
constexpr ShotLook kShots[] = {
    // name, sprite, skeleton, loop, art scale, art offset, box, box offset, gravity, kind
    {"Effskill1Cloud", "fx/cloud_blade", nullptr, false, {-0.8f, 0.8f}, {}, {1.4f, 0.7f}, {}, 0, kCloudBlade},
    {"Effskill2Cloud", "fx/cloud_burst", nullptr, false, {0.8f, 0.8f}, {}, {1.1f, 1.2f}, {}, 0, kCloudBurst},
    {"Effskill2Claw", "fx/claw_wave", nullptr, false, {0.8f, 0.8f}, {}, {1.0f, 1.3f}, {}, 0, kClawWave},
    {"Bullet1Cross", "fx/bolt", nullptr, false, {1, 1}, {}, {0.8f, 0.2f}, {}, 0, kCrossBolt},
    {"Bullet2Cross", "fx/bolt_power", nullptr, false, {-1, 1}, {}, {1.2f, 0.4f}, {}, 0, kCrossPowerBolt},
    {"Effskill1Cross", "fx/slash_cross", nullptr, false, {0.7f, 0.7f}, {}, {1.0f, 1.2f}, {}, 0, kCrossSlash},
    {"Effskill2Cross", "fx/bolt_power", nullptr, false, {0.7f, 0.7f}, {}, {0.5f, 0.5f}, {}, 0, kCrossRainRight},
    {"Effskill22Cross", "fx/bolt_power", nullptr, false, {-0.7f, 0.7f}, {}, {0.5f, 0.5f}, {}, 0, kCrossRainLeft},
    {"Effskill2Katana", "fx/katana_rain", nullptr, false, {0.8f, 0.8f}, {}, {0.3f, 1.4f}, {}, 1, kFallingSword},
    {"Effskill2Pike", nullptr, "effect/pike_spike", false, {1, 1}, {}, {0.7f, 1.6f}, {0, 0.8f}, 0, kPikeSpike},
    {"Effatk5Zed", nullptr, "effect/zed_blade", true, {1, 1}, {}, {1.0f, 0.8f}, {}, 0, kZedBlade},
    {"Effskill1Zed", nullptr, "effect/zed_star", true, {1, 1}, {}, {0.9f, 0.9f}, {}, 0, kZedStar},
};

void buildShot(ink::GameObject& root, const ShotLook& look) {
  UseProjectileLayer(root);
  ink::World& w = root.world();
  ink::GameObject& art = w.create("art", &root);
  art.setLocalPosition({look.artOffset.x, look.artOffset.y, 0});
  art.setLocalScale(look.artScale);
  if (look.sprite) {
    auto& sr = art.AddComponent<ink::SpriteRenderer>(look.sprite);
    sr.sortingLayer = "Effect";
  } else if (auto* lib = w.service<ink::anim::SkeletonLibrary>()) {
    if (auto data = lib->get(look.skeleton)) {
      auto& sk = art.AddComponent<ink::anim::SkeletonAnimation>(data, "animation", look.loop);
      sk.sortingLayer = "Effect";
    }
  }
  auto& rb = root.AddComponent<ink::Rigidbody2D>();
  rb.setGravityScale(look.gravity);
  rb.setFreezeRotation(true);
  rb.setMass(1.0f);
  root.AddComponent<ink::BoxCollider2D>(look.box, look.boxOffset, true);
  auto& shot = root.AddComponent<Projectile>();
  shot.TypeOfBullet = look.kind;
  if (look.kind == kCrossRainRight || look.kind == kCrossRainLeft) shot.EffButllet4Cross = "fx/Explosion";
}

}  // namespace

void registerWeaponShotTemplates(ink::Templates& templates) {
  for (const ShotLook& look : kShots)
    templates.add(look.name, [&look](ink::GameObject& root) { buildShot(root, look); });
}

int weaponShotKind(const char* templ) {
  for (const ShotLook& look : kShots)
    if (std::string_view(templ) == look.name) return look.kind;
  return -1;
}

}  // namespace game
