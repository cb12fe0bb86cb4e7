#include "game/player/FighterFactory.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EquipmentController.h"
#include "game/player/Autoplay.h"
#include "game/player/PickupSensor.h"
#include "game/player/PlayerController.h"
#include "game/player/SkeletonPointFollower.h"
#include "game/player/Special.h"
#include "game/weapons/WeaponDef.h"

namespace game {

namespace {

constexpr ink::Vec2 kBodySize{0.6f, 1.8f};    // the solid box standing on "Platform", units
constexpr ink::Vec2 kSensorSize{1.0f, 1.9f};  // the trigger that meets coins and pickups

// The cloud sword's cloud, trailing from the blade while the fighter walks.
ink::GameObject& cloudTrail(ink::GameObject& art) {
  ink::GameObject& o = art.world().create("EffDragCloud", &art);
  o.setLocalPosition({-0.3f, 0.9f, 0});
  ink::ParticleDef d;
  d.ratePerSecond = 26;
  d.maxParticles = 40;
  d.lifetime = {0.35f, 0.6f};
  d.speed = {0.3f, 0.9f};
  d.angle = {160, 200};
  d.size = {0.18f, 0.32f};
  d.sizeEnd = 1.8f;
  d.drag = 2.0f;
  d.spawnBox = {0.6f, 0.5f};
  d.colorStart = ink::Color(0.78f, 0.88f, 1.0f, 0.85f);
  d.colorEnd = ink::Color(0.55f, 0.7f, 1.0f, 0.0f);
  auto& ps = o.AddComponent<ink::ParticleSystem>(d);
  ps.sortingLayer = "Player";
  ps.orderInLayer = -1;
  o.SetActive(false);
  return o;
}

void buildWeaponArt(ink::GameObject& root, int weapon) {
  auto* library = root.world().service<ink::anim::SkeletonLibrary>();
  const std::string name = "player/" + std::to_string(weapon);
  if (library) library->require(name);  // a fighter that cannot strike: the run cannot go on
  auto data = library ? library->get(name) : nullptr;
  auto& special = root.AddComponent<Special>();
  if (!data) return;
  auto& anim = root.AddComponent<ink::anim::SkeletonAnimation>(data, "idle", true);
  anim.sortingLayer = "Player";
  AddWeaponLooks(root, weapon);
  const WeaponDef& row = weaponDef(weapon);
  if (row.walkTrail) special.EffSpecial = cloudTrail(root);
  if (row.muzzle != WeaponMuzzle::None) {
    ink::GameObject& muzzle = root.world().create("pointAtk", &root);
    muzzle.AddComponent<SkeletonPointFollower>("pointAtk");
    if (auto at = anim.pointWorldPosition("pointAtk")) muzzle.setPosition({at->x, at->y, 0});
    special.pointAtk = muzzle;
  }
}

}  // namespace

void registerWeaponArt(ink::Templates& templates) {
  for (int w = 0; w < kWeaponIdCount; ++w)
    templates.add("Player/" + std::to_string(w), [w](ink::GameObject& root) { buildWeaponArt(root, w); });
}

ink::GameObject& CreateFighter(ink::World& world, ink::Vec3 position) {
  ink::GameObject& obj = world.create("Player");
  obj.setTag("Player");
  obj.setPosition(position);
  auto& rb = obj.AddComponent<ink::Rigidbody2D>(ink::BodyType::Dynamic);
  rb.setFreezeRotation(true);
  // No friction: a slide keeps its speed and walking is the velocity the
  // controls give.
  obj.AddComponent<ink::BoxCollider2D>(kBodySize, ink::Vec2{0, kBodySize.y / 2}).setFriction(0.0f);
  // The fighter passes through enemies (a slide cuts past them); it still stands on the
  // ground and stops at the stage edges.
  if (auto* physics = world.service<ink::PhysicsWorld>()) {
    const int player = physics->layers().define("Player");
    const int enemy = physics->layers().index("Enemy");
    if (player >= 0) obj.setLayer(player);
    if (player >= 0 && enemy >= 0) physics->layers().setCollide(player, enemy, false);
  }
  ink::GameObject& sensor = world.create("PickupSensor", &obj);
  sensor.setLocalPosition({0, 0, 0});
  // Kinematic, it follows the fighter and meets pickups lying still on the ground too.
  sensor.AddComponent<ink::Rigidbody2D>(ink::BodyType::Kinematic);
  sensor.AddComponent<ink::BoxCollider2D>(kSensorSize, ink::Vec2{0, kSensorSize.y / 2}, true);
  sensor.AddComponent<PickupSensor>();
  obj.AddComponent<PlayerController>();
  obj.AddComponent<Autoplay>();  // idle unless the bot is switched on
  return obj;
}

}  // namespace game
