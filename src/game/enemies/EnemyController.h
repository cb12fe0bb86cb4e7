#pragma once
// `EnemyController`: every enemy of "GamePlay", the 25 regular types and the 6 bosses; the
// type id `typeOfEnemy` (0..30) picks the row of every table.
//
// Shared contract: `typeOfEnemy`, `HealthMaxEnemy`, `localHealthEnemy`, `damageEnemy`,
// `isdeath`, `EnemyKilled` and `Hit_Player` are used by the spawner, the fighter's moves, the
// clone, projectiles and bombs; their names and meanings stay.
//
// The class spans files by concern: EnemyTables.cpp (views of the type rows in EnemyTypeDef.h), EnemySetup.cpp (enable,
// first frame, tint), EnemyUpdate.cpp (the per-frame walk and attack, events, completion),
// EnemyHit.cpp (hits, death, drops, fade-out), EnemyLanding.cpp (contacts), BossPatterns.cpp
// (the per-family boss routines).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"
#include "game/enemies/EnemyTypeDef.h"
#include "game/state/ClipBar.h"

namespace ink::anim {
class SkeletonAnimation;
struct Animation;
struct EventKey;
}  // namespace ink::anim

namespace game {

class BossPattern;
class FighterTarget;

class EnemyController : public ink::Behaviour {
 public:
  static constexpr int kTypeCount = kEnemyTypeCount;
  static constexpr int kLastRegular = kFirstBoss - 1;  // ids above are bosses
  static constexpr float kFindRange = 25.0f;           // units: farther fighters are not seen

  // --- Templates (resource names), set by the enemy's object template.
  std::array<std::string, 3> Item;               // drops: [0] coin, [1] "Attack" pickup, [2] "Defense" pickup
  std::string Bow;                               // arrow of the archers (a Projectile of kind 7)
  std::string Bom;                               // boss 3's bomb
  std::string Laze, childLaze;                   // boss 3's aiming and beam lines
  std::string EffHitOfBoss4, EffSkillUltoBoss4;  // boss 4's fireball and ultimate effect
  std::string effHitlaze;                        // boss 3's beam impact
  std::string blood;                             // splash when the blow comes from the left (sprays right)
  std::string blood1;                            // splash when the blow comes from the right (sprays left)

  // --- Scene objects.
  ink::ObjectRef lazeBoss3, childLazeBoss3, bcLaze;               // boss 3's live lines and impact
  std::vector<ink::ObjectRef> player;                             // objects tagged "Player" at the last search
  ink::ObjectRef _target;                                         // the fighter chased; null until found
  ink::Vec3 posPlayer;                                            // boss 3's aim point
  ink::CompRef<ClipBar> ClipHealthEnemy;                          // health bar (clip x from 0 full to 1 empty)
  ink::anim::SkeletonAnimation* skeletonAnimationHead = nullptr;  // own animator, same object

  // Raised once at death with the enemy as sender.
  ink::Event<EnemyController&> EnemyKilled;

  // --- Run-time flags.
  bool isLaze = false, isEff = false;  // boss 3: beam live; impact effect exists
  bool isattack = false;               // in attack range: does not walk
  bool isMet = false;                  // boss 4 tired: only then can it be hurt
  bool ishurt = false;                 // flinching after a hit
  bool isdeath = false;                // dead
  bool isNga = false;                  // knocked down (in the air or on the ground)
  bool isNotSkill = false;             // playing the hit animation
  bool isSkill = false;                // boss 4 in its ultimate
  bool isAttacking = false;            // an attack animation runs
  bool isComplete = true;              // the last one-shot animation has completed
  bool chuyen = false;                 // combo: first attack started

  float distance = 0;           // units, horizontal distance to _target
  float speed = 1.5f;           // units / s; set on the template
  float distanceAttack = 1.0f;  // units; attack range, the template's plus a jitter rolled at each enable
  // Units the object's origin sits above the figure's feet; default 0. Boss 4 fights raised by
  // its sinking depth, so that sunk and tired it lies on the ground line, in reach of every
  // blow; its figure, collider and bar are drawn that much lower to match.
  float raisedBy = 0.0f;
  float hitBoxShift = 0.0f;    // units boss 4's collider is moved up while it lies sunk; default 0
  float HealthMaxEnemy = 0;    // CURRENT health (despite the name)
  float localHealthEnemy = 0;  // full health, the bar's scale
  float currentTime = 0;       // s since enabling (bosses 5 and 6: since their last attack)

  int countNga = 0;     // landings since the last knock-down
  int countAttack = 0;  // "chuyen" events seen in the current combo
  int AttackOfBoss4 = 0, attackofBoss5 = 0, attackofBoss6 = 0, HitOfBoss4 = 0;
  int attackofBoss3 = 0;   // completed non-walk animations (every enemy counts)
  int typeOfEnemy = 0;     // 0..24 regular, 25..30 bosses; set on the template
  int dropcoin = 30;       // coin-drop threshold of the roll 0..99: 30, or 50 with the dog
  bool dropsCoins = true;  // false in the training room, where nothing is earned
  bool passive = false;    // never looks for the fighter: stands where it is (a training dummy)
  int hesoHard = 1;        // damage factor, always 1
  int damageEnemy = 0;     // damage of one blow to the fighter

  // Stage multiplier (stage - 1; entry 60 serves the endless mode).
  static const std::array<float, 61> Heso;
  // Views of the type rows (EnemyTypeDef.h), by type id.
  static constexpr std::array<float, kTypeCount> healthMonster = enemyColumn(&EnemyTypeDef::health);
  static constexpr std::array<int, kTypeCount> damageEnemyNormal = enemyColumn(&EnemyTypeDef::damage);
  static const std::array<std::vector<std::string>, kTypeCount> AnimationName;

  // A hit: raw damage before GameManager::hesotangdame; a = knock-down; wayDeath 0 strong
  // ragdoll, 1 light ragdoll, 2 blast ragdoll.
  void Hit_Player(int damage, bool a, int wayDeath);

  void Init();
  void SetColor(int idColor);
  void SetAnim(const std::string& nameAnim, bool loop);
  void FindPlayer();
  void FlipEnemy();
  void FlipBoss();
  void changeColor();
  // Drops for a roll r of 0..99: coins up to `dropcoin`, pickup 1 on 91..93, pickup 2 on 94..96.
  void applyDropRoll(int r);

  // Derived stats, also used by tests and tools.
  static float healthFor(int type, int stage, bool hard);
  static int damageFor(int type, int stage);
  static int stageDivisor(int stage);
  // This type's row (ids outside 0..30 read the nearest).
  const EnemyTypeDef& typeDef() const { return enemyTypeDef(typeOfEnemy); }
  // Where the figure's feet are (the origin unless it is raised).
  ink::Vec3 feet() const;
  bool isBoss() const { return typeDef().boss != BossFamily::None; }
  bool isComboGroup() const;
  bool isArcher() const;
  // The boss's pattern; nullptr for a regular type.
  const BossPattern* pattern() const;
  const std::string& anim(int index) const;
  std::string currentAnimation() const;
  // Faces the target the way this type's art needs (bosses but boss 5 are drawn facing left).
  void faceTarget();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(ink::GameObject& other) override;
  const char* typeName() const override { return "EnemyController"; }

  // Boss routines by family, run by their `BossPattern` (BossPattern.cpp; the routines in
  // BossPatterns.cpp, AllBoss3.cpp, AllBoss4.cpp).
  void AllBoss12();
  void AllBoss3();
  void AllBoss4();
  void AllBoss56();
  // Boss 4: the end of its tiredness (+1 on the counter, `normal` 3 s later) and the return
  // to its first attack.
  void len();
  void normal();
  // Boss 3: the beam stops hurting.
  ink::Routine deleteRayCast();
  // Clears a boss's fling 1 s later. Runs on the flung fighter, so it ends even when the
  // boss is gone by then.
  static ink::Routine isBanraFalse(ink::ObjectRef fighter);

 private:
  // Units; the template's attack range, taken at the first enabling so that every later one
  // jitters from it rather than from the last roll (a pooled enemy is enabled again and again).
  // -1 until then.
  float templateDistanceAttack_ = -1.0f;
  friend class Boss12Pattern;
  friend class Boss3Pattern;
  friend class Boss4Pattern;
  friend class Boss56Pattern;

  void AnimationComplete(const ink::anim::Animation& a);
  void ActiveSkill(const ink::anim::Animation& a, const ink::anim::EventKey& e);
  void boss3Event(const std::string& animation, const std::string& name);
  void boss56Event(const std::string& animation, const std::string& name);
  void boss56Completed(const std::string& animation);
  void bossStrike(bool rangeTest, float range);
  void fling(ink::Vec2 velocity);
  void walkAlongX(float unitsPerSecond);
  void bossWalk();
  void aimLine();
  void fireBeam();
  void beamTest();
  void throwBomb();
  void shiftHitBox(float up);  // boss 4: moves its collider up (units) against a sink
  void fireball();
  void boss4Event(const std::string& animation, const std::string& name);
  ink::GameObject* spawn(const std::string& name, ink::Vec3 at);
  ink::Vec3 skeletonPoint(const char* point) const;
  void walk();
  void comboGroup();
  void singleGroup();
  void releaseArrow();
  FighterTarget* targetController() const;
  bool leftOfTarget() const;

  void die(int wayDeath);
  void ragdollDeath(int wayDeath);
  void dropRoll();
  void showBlood();
  void dust();
  void showHitFeedback(int damage, bool killing);
  ink::Routine changeAnimation();
  ink::Routine InstanceGold();
  ink::Routine InstanceGoldBoss();
  ink::Routine spawnCoins(int count, float gap);

  int completeListener_ = 0, eventListener_ = 0;
  bool removedFromList_ = false;
};

}  // namespace game
