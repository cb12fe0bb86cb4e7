/*
 * Builds the enemy side's game objects in code and registers the builders under template names.
 * Registration sets up the physics layer, then adds a builder per type id and those of the arrow
 * and the bomb; the bosses' further templates come from a separate call. An enemy combines its
 * look row here with its type row: body and collider first, then the animator if its art is found,
 * then the controller with its health bar.
 */
#include "game/enemies/EnemyTemplates.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/enemies/BoomController.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EquipmentEnemyController.h"
#include "game/enemies/Projectile.h"
#include "game/state/ClipBar.h"

namespace game {
namespace {

using namespace ink;

// kg: a knock-down's 100..139 N lifts a regular enemy a few tenths of a unit.
constexpr float kEnemyMass = 1.0f;

// What each type's template sets: attack range (units, before the jitter), walking speed
// (units / s) and the figure's height (units, for the collider and the bar).
struct EnemyLook {
  float distanceAttack;
  float speed;
  float height;
};
// Indexed by type id, so the order must match kEnemyTypeDefs. The archers, 15..17, stop 6 to 7
// units away; boss 27 has speed 0.
constexpr EnemyLook kLooks[EnemyController::kTypeCount] = {
    {1.0f, 1.5f, 1.9f}, {1.05f, 1.5f, 1.9f}, {1.1f, 1.5f, 1.9f}, {1.2f, 1.6f, 1.9f},  {1.2f, 1.6f, 1.9f},
    {1.2f, 1.6f, 1.9f}, {1.1f, 1.5f, 1.9f},  {1.1f, 1.5f, 1.9f}, {1.15f, 1.5f, 1.9f}, {1.3f, 1.4f, 1.9f},
    {1.3f, 1.4f, 1.9f}, {1.3f, 1.4f, 1.9f},  {1.2f, 1.6f, 1.9f}, {1.2f, 1.6f, 1.9f},  {1.2f, 1.6f, 1.9f},
    {6.0f, 1.5f, 1.9f}, {6.5f, 1.5f, 1.9f},  {7.0f, 1.5f, 1.9f}, {1.4f, 1.4f, 1.9f},  {1.2f, 1.5f, 1.9f},
    {1.2f, 1.5f, 1.9f}, {1.25f, 1.5f, 1.9f}, {1.5f, 1.3f, 2.4f}, {1.5f, 1.3f, 2.4f},  {1.5f, 1.3f, 2.4f},
    {1.6f, 1.3f, 3.0f}, {2.4f, 1.4f, 2.8f},  {2.5f, 0.0f, 2.8f}, {2.2f, 1.0f, 3.3f},  {2.2f, 1.4f, 2.8f},
    {2.4f, 1.4f, 3.1f}};

// Bosses 25..30 are drawn taller than their colliders: their bars sit over the drawn head
// (units above the feet).
constexpr float kBossBarHeight[] = {4.1f, 3.8f, 4.3f, 4.4f, 3.9f, 4.5f};

// Reads ec.isBoss(), so the type id must be set before the call.
void healthBar(GameObject& root, EnemyController& ec, float height) {
  World& w = root.world();
  GameObject& bar = w.create("HealthBar", &root);
  bar.setLocalPosition({0, height + 0.35f, 0});
  auto& frame = bar.AddComponent<SpriteRenderer>("ui/bar_enemy_frame");
  frame.sortingLayer = "Enemy";
  frame.orderInLayer = 50;
  // The fill has to be a child of the bar: at death the controller hides the whole bar through the
  // fill's parent.
  GameObject& fill = w.create("Fill", &bar);
  auto& fs = fill.AddComponent<SpriteRenderer>("ui/bar_enemy_fill");
  fs.sortingLayer = "Enemy";
  fs.orderInLayer = 51;
  if (ec.isBoss()) bar.setLocalScale({1.6f, 1.3f});
  ec.ClipHealthEnemy = &fill.AddComponent<ClipBar>(true, 0.0f);
}

void buildEnemy(GameObject& root, int type) {
  World& w = root.world();
  const EnemyLook& look = kLooks[type];
  const bool boss = type > EnemyController::kLastRegular;
  root.setTag(boss ? "Boss" : "Enemy");
  if (auto* physics = w.service<PhysicsWorld>()) root.setLayer(physics->layers().index("Enemy"));

  auto& rb = root.AddComponent<Rigidbody2D>();
  rb.setFreezeRotation(true);
  rb.setMass(boss ? 20.0f : kEnemyMass);
  // The offset of half the height puts the box's lower edge at the origin, the feet: a height of
  // 1.9 is centred at 0.95 and spans 0 to 1.9.
  auto& col = root.AddComponent<BoxCollider2D>(Vec2{boss ? 0.9f : 0.55f, look.height}, Vec2{0, look.height * 0.5f});
  col.setFriction(0.2f);

  auto* lib = w.service<anim::SkeletonLibrary>();
  auto data = lib ? lib->get("enemy/" + std::to_string(type)) : nullptr;
  // Without art the enemy is still built, just with no animator; the controller tests its animator
  // pointer for null before using it. Index 0 is the walk or stand loop.
  if (data) {
    auto& sk = root.AddComponent<anim::SkeletonAnimation>(data, EnemyController::AnimationName[type][0], true);
    sk.sortingLayer = "Enemy";
    AddEnemyWeaponLooks(root);
  }

  auto& ec = root.AddComponent<EnemyController>();
  // Set before the calls below: isArcher() and isBoss() look up the row by this id, and the
  // default 0 would make every enemy a regular Combo fighter.
  ec.typeOfEnemy = type;
  ec.speed = look.speed;
  ec.distanceAttack = look.distanceAttack;
  ec.Item = {kCoinTemplate, kAttackPickupTemplate, kDefensePickupTemplate};
  ec.blood = "fx/BloodLeft";
  ec.blood1 = "fx/BloodRight";
  if (ec.isArcher()) ec.Bow = kArrowTemplate;
  if (boss) configureBossTemplate(ec, type);
  // Boss ids count from 25, so type 28 reads entry 28 - 24 - 1 = 3, a bar height of 4.4.
  healthBar(root, ec, boss ? kBossBarHeight[type - EnemyController::kLastRegular - 1] : look.height);
  // Comes after healthBar() so that the bar already exists when the figure is lowered.
  if (boss) lowerRaisedFigure(ec);
}

void buildArrow(GameObject& root) {
  UseProjectileLayer(root);
  auto& sr = root.AddComponent<SpriteRenderer>("weapons/enemy/arrow_1");
  sr.sortingLayer = "Effect";
  auto& rb = root.AddComponent<Rigidbody2D>();
  rb.setGravityScale(0.08f);  // a flat flight that dips a little over its 1.5 s
  rb.setFreezeRotation(true);
  root.AddComponent<BoxCollider2D>(Vec2{0.7f, 0.14f}, Vec2{}, true);
  root.AddComponent<Projectile>().TypeOfBullet = kEnemyArrow;
}

void buildBomb(GameObject& root) {
  auto& sr = root.AddComponent<SpriteRenderer>("fx/bomb");
  sr.sortingLayer = "Effect";
  auto& rb = root.AddComponent<Rigidbody2D>();
  rb.setMass(0.5f);
  // Drag slows the bomb in flight, and the friction below slows it on the ground.
  rb.setLinearDrag(0.3f);
  auto& c = root.AddComponent<CircleCollider2D>(0.3f);
  c.setFriction(0.8f);
  root.AddComponent<BoomController>();
}

}  // namespace

void registerEnemyTemplates(Templates& templates, PhysicsWorld& physics) {
  // The layer is defined before any enemy is built, since buildEnemy() looks it up by name. A
  // negative index is no layer and gets no collision rule.
  const int enemy = physics.layers().define("Enemy");
  if (enemy >= 0) physics.layers().setCollide(enemy, enemy, false);
  // The lambda captures the type by value because it runs after this loop has ended.
  for (int type = 0; type < EnemyController::kTypeCount; ++type)
    templates.add("Enemy/" + std::to_string(type), [type](GameObject& root) { buildEnemy(root, type); });
  templates.add(kArrowTemplate, buildArrow);
  templates.add(kBombTemplate, buildBomb);
  registerBossTemplates(templates);
}

}  // namespace game
