/*
 * Makes the enemies known to the engine: installEnemies registers their object templates, then
 * fills the script registry with the fields and operations scripts may use on enemies, missiles,
 * bombs and weapon looks. Each binder names a class by a string and ties further strings to
 * members or small lambdas. Those strings are what scripts see, so renaming a C++ member leaves
 * scripts working as long as its string stays, while changing a string breaks the scripts that use
 * it.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/script/ScriptValues.h"
#include "game/Modules.h"
#include "game/enemies/BoomController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/EquipmentController.h"
#include "game/enemies/EquipmentEnemyController.h"
#include "game/enemies/FireballFlight.h"
#include "game/enemies/Projectile.h"

namespace game {

namespace {

// The enemy's numbers and flags.
void bindEnemyState(ink::ScriptRegistry& reg) {
  // Several of these steer the fight, so a changed value alters what a boss does next.
  // attackofBoss3 also picks boss 2's blow: even gives "attack", odd "attack2"; attackofBoss5 and
  // attackofBoss6 alternate the same way. For bosses 5 and 6 currentTime is measured against a
  // rest of 2.5 s: with the fighter within 3 units, 2.6 starts an attack and 1.0 keeps them
  // resting. Boss 4 can be hurt only while isMet is true.
  reg.cls<EnemyController>("EnemyController")
      .field("typeOfEnemy", &EnemyController::typeOfEnemy)
      .field("HealthMaxEnemy", &EnemyController::HealthMaxEnemy)
      .field("localHealthEnemy", &EnemyController::localHealthEnemy)
      .field("damageEnemy", &EnemyController::damageEnemy)
      .field("distanceAttack", &EnemyController::distanceAttack)
      .field("speed", &EnemyController::speed)
      .field("distance", &EnemyController::distance)
      .field("currentTime", &EnemyController::currentTime)
      .field("isdeath", &EnemyController::isdeath)
      .field("isattack", &EnemyController::isattack)
      .field("ishurt", &EnemyController::ishurt)
      .field("isNga", &EnemyController::isNga)
      .field("isNotSkill", &EnemyController::isNotSkill)
      .field("isAttacking", &EnemyController::isAttacking)
      .field("isComplete", &EnemyController::isComplete)
      .field("isMet", &EnemyController::isMet)
      .field("chuyen", &EnemyController::chuyen)
      .field("countNga", &EnemyController::countNga)
      .field("countAttack", &EnemyController::countAttack)
      .field("attackofBoss3", &EnemyController::attackofBoss3)
      .field("AttackOfBoss4", &EnemyController::AttackOfBoss4)
      .field("HitOfBoss4", &EnemyController::HitOfBoss4)
      .field("attackofBoss5", &EnemyController::attackofBoss5)
      .field("attackofBoss6", &EnemyController::attackofBoss6)
      .field("isSkill", &EnemyController::isSkill)
      .field("isLaze", &EnemyController::isLaze)
      .field("dropcoin", &EnemyController::dropcoin)
      .field("hesoHard", &EnemyController::hesoHard)
      .field("isEff", &EnemyController::isEff)
      .field("Heso", &EnemyController::Heso)
      .field("healthMonster", &EnemyController::healthMonster)
      .field("damageEnemyNormal", &EnemyController::damageEnemyNormal)
      .field("AnimationName", &EnemyController::AnimationName);
}

// The objects an enemy points at, what scripts read of its body, and its operations.
void bindEnemyParts(ink::ScriptRegistry& reg) {
  // Uses the same type and script name as bindEnemyState, so these entries belong to the same
  // script class. Operations with optional arguments go through a lambda that fills in the
  // defaults: Hit_Player with just 500 runs as Hit_Player(500, false, 0), and SetAnim with just
  // "run" passes true as its second argument. "x" and "animation" have no member behind them; they
  // are worked out from the object at each read, "x" as formatted text.
  reg.cls<EnemyController>("EnemyController")
      .field("_target", &EnemyController::_target)
      .field("ClipHealthEnemy", &EnemyController::ClipHealthEnemy)
      .field("Item", &EnemyController::Item)
      .field("Bow", &EnemyController::Bow)
      .field("Bom", &EnemyController::Bom)
      .field("Laze", &EnemyController::Laze)
      .field("childLaze", &EnemyController::childLaze)
      .field("EffHitOfBoss4", &EnemyController::EffHitOfBoss4)
      .field("EffSkillUltoBoss4", &EnemyController::EffSkillUltoBoss4)
      .field("effHitlaze", &EnemyController::effHitlaze)
      .field("blood", &EnemyController::blood)
      .field("blood1", &EnemyController::blood1)
      .field("lazeBoss3", &EnemyController::lazeBoss3)
      .field("childLazeBoss3", &EnemyController::childLazeBoss3)
      .field("bcLaze", &EnemyController::bcLaze)
      .field("player", &EnemyController::player)
      .field("posPlayer", &EnemyController::posPlayer)
      .field("skeletonAnimationHead", &EnemyController::skeletonAnimationHead)
      .field("EnemyKilled", &EnemyController::EnemyKilled)
      .field("x", [](EnemyController& e) { return ink::formatValue(e.gameObject().position().x); })
      .field("animation", [](EnemyController& e) { return e.currentAnimation(); })
      .op("Hit_Player",
          [](EnemyController& e, const ink::ScriptArgs& a) { e.Hit_Player(a.i(0), a.b(1, false), a.i(2, 0)); })
      .op("applyDropRoll", &EnemyController::applyDropRoll)
      .op("Init", &EnemyController::Init)
      .op("FindPlayer", &EnemyController::FindPlayer)
      .op("SetColor", &EnemyController::SetColor)
      .op("SetAnim", [](EnemyController& e, const ink::ScriptArgs& a) { e.SetAnim(a.s(0), a.b(1, true)); })
      .op("changeColor", &EnemyController::changeColor)
      .op("FlipEnemy", &EnemyController::FlipEnemy)
      .op("FlipBoss", &EnemyController::FlipBoss)
      // Clears the fling mark of the fighter the enemy aims at, after the fling's time.
      .op("isBanraFalse", [](EnemyController& e, const ink::ScriptArgs&) {
        // The coroutine takes its fighter by value, so a later change of _target does not redirect
        // it; after 1 s it clears the mark, or does nothing if that fighter is gone. It is started
        // on the enemy here, whereas fling starts it on the fighter's own FighterTarget.
        e.StartCoroutine(EnemyController::isBanraFalse(e._target));
      });
}

// Shots, fireballs and bombs.
void bindMissiles(ink::ScriptRegistry& reg) {
  // A boss fireball carries both Projectile and FireballFlight, so a script reads its TypeOfBullet
  // through this class and its landed flag through the next one.
  reg.cls<Projectile>("Projectile")
      .field("TypeOfBullet", &Projectile::TypeOfBullet)
      .field("damageBullet", &Projectile::damageBullet)
      .field("dameArrow", &Projectile::dameArrow)
      .field("dameMaxCross", &Projectile::dameMaxCross)
      .field("dameMaxKatana", &Projectile::dameMaxKatana)
      .field("dameMaxCloud", &Projectile::dameMaxCloud)
      .field("dameMaxPike", &Projectile::dameMaxPike)
      .field("dameMaxZed", &Projectile::dameMaxZed)
      .field("dameBullet1Boss", &Projectile::dameBullet1Boss)
      .field("dameBullet2Boss", &Projectile::dameBullet2Boss)
      .field("distance", &Projectile::distance)
      .field("damageNormal", &Projectile::damageNormal)
      .field("tangdamePlayer", &Projectile::tangdamePlayer)
      .field("dameCross", &Projectile::dameCross)
      .field("dameBulletKatana", &Projectile::dameBulletKatana)
      .field("dameBulletCloud", &Projectile::dameBulletCloud)
      .field("dameBulletPike", &Projectile::dameBulletPike)
      .field("dameBulletZed", &Projectile::dameBulletZed)
      .field("dameCrossFire", &Projectile::dameCrossFire)
      .field("dameKatana", &Projectile::dameKatana)
      .field("dameCloud", &Projectile::dameCloud)
      .field("damePike", &Projectile::damePike)
      .field("dameZed", &Projectile::dameZed)
      .field("EffButllet4Cross", &Projectile::EffButllet4Cross)
      .op("KillEnemy", &Projectile::KillEnemy);
  reg.cls<FireballFlight>("FireballFlight").field("landed", &FireballFlight::landed);
  // BoomExploder is the very function the fuse calls, so a script can set a bomb off early; done_
  // then turns the pending fuse call into a no-op. Start assigns both damage fields from the
  // difficulty, so values set before it runs are lost. After a blast, distance holds the figure
  // for the last target tested, with enemies tested after players.
  reg.cls<BoomController>("BoomController")
      .field("damageboomInBoss", &BoomController::damageboomInBoss)
      .field("damageboomInPlayer", &BoomController::damageboomInPlayer)
      .field("distance", &BoomController::distance)
      .field("EffOfBoom", &BoomController::EffOfBoom)
      .op("BoomExploder", &BoomController::BoomExploder);
}

void bindWeaponLooks(ink::ScriptRegistry& reg) {
  using E = EquipmentController;
  // The attachments list is bound as a whole and again member by member, so scripts can also
  // address slot1 and region of its records. A new member of SlotRegionPair needs its own
  // recordField line here and in the enemy's class below.
  reg.cls<E>("EquipmentController")
      .field("typeOfWeapon", &E::typeOfWeapon)
      .field("attachments", &E::attachments)
      .recordField("attachments", &E::attachments, "slot1", &SlotRegionPair::slot1)
      .recordField("attachments", &E::attachments, "region", &SlotRegionPair::region)
      .field("id", &E::id)
      .op("changeWeapon", &E::changeWeapon);
  using N = EquipmentEnemyController;
  // Enemies expose only their attachments and id: there is no weapon type to read and no
  // changeWeapon to call.
  reg.cls<N>("EquipmentEnemyController")
      .field("attachments", &N::attachments)
      .recordField("attachments", &N::attachments, "slot1", &SlotRegionPair::slot1)
      .recordField("attachments", &N::attachments, "region", &SlotRegionPair::region)
      .field("id", &N::id);
}

}  // namespace

void installEnemies(ink::Engine& engine) {
  // Templates go to engine.templates and are given the physics as well; the four binders touch
  // only the registry. A new binder has to be called here, or scripts will not see its classes.
  registerEnemyTemplates(engine.templates, engine.physics);
  bindEnemyState(engine.registry);
  bindEnemyParts(engine.registry);
  bindMissiles(engine.registry);
  bindWeaponLooks(engine.registry);
}

}  // namespace game
