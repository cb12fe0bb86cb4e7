#pragma once
// `PlayerController`: the player's fighter in "GamePlay" (tag "Player").
//
// Shared contract: the members marked below are read, written or called by the
// stage controller, the spawner, enemies, bosses, projectiles, bombs, coins and
// the scene builder. The class spans files by concern: PlayerController.cpp
// (set-up, the frame, animation reports), PlayerControls.cpp (buttons and
// tutorial), PlayerHealth.cpp (hits, death, revive, level-up), PlayerTimers.cpp
// (cooldowns, buffs, potions, the fairy, pickups) and PlayerMoves.cpp (damage
// and the weapon moves, tables in WeaponMoves.h; the weapons' rows in
// WeaponDef.h).
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"
#include "game/enemies/FighterTarget.h"
#include "game/state/ClipBar.h"
#include "game/weapons/WeaponDef.h"

namespace ink {
class TextMesh;
class Rigidbody2D;
namespace anim {
struct Animation;
class SkeletonAnimation;
struct EventKey;
}  // namespace anim
}  // namespace ink

namespace game {

class FighterStage;
struct SweepMove;

class PlayerController : public FighterTarget {
 public:
  // ---- Scene wiring (contract), set by the gameplay scene builder before the
  // first frame.
  std::array<ink::CompRef<ink::TextMesh>, 3> texhMeshNumberCountdown;  // skill 1, skill 2, slide
  ink::CompRef<ClipBar> bloodPlayer;                                   // health bar (clip x)
  ink::CompRef<FighterStage> target;                                   // the stage controller
  ink::ObjectRef Boxskill1, Boxskill2, BoxSlide, BoxBigHealth,
      BoxHealth;                                 // HUD buttons
  std::array<ink::ObjectRef, 6> HandTutorial;    // walk left, walk right, attack, skill 1, skill 2, slide
  ink::ObjectRef bieutuongAttack, bieutuongThu;  // buff icons on the HUD, hidden
  ink::ObjectRef PlayerPhanThan;                 // the shadow clone, inactive
  ink::ObjectRef Tinker;                         // the fairy, inactive
  ink::ObjectRef EffStart;                       // the stage-start effect

  // Effect templates by resource name; the scene may point them at other art.
  std::string EffOfLevelUp = "fx/LevelUp";     // level-up burst, 1 s
  std::string EffOfBuffHealth = "fx/Heal";     // potion glow, 1.5 s
  std::string tangAttack = "fx/BuffAttack";    // damage buff starts, 1 s
  std::string tangDefense = "fx/BuffDefense";  // defence buff starts, 1 s

  // ---- Found on the first frame.
  ink::CompRef<ink::anim::SkeletonAnimation> skeletonAnimationHead;  // animator of the weapon art
  ink::ObjectRef EffDragCloud;   // weapon 5's trailing effect while walking (from the art)
  ink::ObjectRef AttackZed;      // weapon 9's muzzle point (from the art)
  ink::ObjectRef attackOfCross;  // weapon 6's muzzle point (from the art)
  ink::ObjectRef _target1;       // the bomb found within 2 units; kept until it is gone

  // ---- Health (contract: HealthMaxPlayer, HealthMax, healthLocal,
  // PlayerisDeath).
  float speed = 3.2f;                   // walking speed, units / s
  float HealthMaxPlayer = 500;          // CURRENT health; dead at <= 0
  float HealthMax = 500;                // health a revive restores
  float healthLocal = 0;                // maximum health, the bar's denominator
  float healthOfWeapon = 0;             // the weapon's health bonus (hpWeaponAll)
  float distanceFollowStick = 0;        // reach of the equipped weapon, units
  float HealthTinkerIncrease = 0;       // the fairy's bonus to the maximum
  float HealthPlayerNotTinker = 0;      // the maximum without the fairy
  float HealthTinkerBellperSecond = 0;  // regenerated per fairy tick (1.5 % of the maximum)
  float phantramtinker = 0;             // the fairy's bonus, percent (15 once set up)

  // ---- Activity flags.
  bool attack = false;         // a combo runs
  bool skill1 = false;         // skill 1 runs
  bool skill2 = false;         // skill 2 runs
  bool isComplete = true;      // the requested step has started; false = a request is pending
  bool PlayerisDeath = false;  // dead; ends the boss-stage reinforcements (contract)
  bool chuyen = false;         // the playing combo step passed its "chuyen": a press chains
  bool checkSound = false;     // the swing sound of this combo step has played
  bool isBanra = false;        // flung by a boss; set and cleared by bosses (contract)
  bool isright = true;         // faces right (contract)
  bool isSlide = false;        // a slide runs
  bool isGhost = false;        // the afterimage trail shows
  bool isAtk4 = false;         // the axe's fifth step runs: attack presses are ignored

  int idWp = 0;             // equipped weapon, from GameManager::indexVukhi on the first frame
  int weaponOverride = -1;  // a weapon to fight with instead of the equipped one (the training room); -1 none
  bool immune = false;      // takes no damage at all (the training room's switch)
  int go = -1;              // walking command: 1 right, 0 left, -1 stand
  int a = 0;                // "chuyen" events seen in this combo: the index of the next step
  int increaseCoin = 0;     // value given to each coin the fighter touches (contract)

  // ---- Damage dealt (contract: damagePlayer).
  int totaldamageWeapon = 0;  // weapon damage + level damage
  int damagePlayer = 0;       // damage per blow before move factors; copied by the clone
  int atkSkAxe = 0;           // hits of the axe's skill 1 in the current animation
  int countskillCross = 0;    // crossbow skill-2 bolts fired since the fighter was made

  // ---- Timers (contract: hesotangthu).
  int countskill1countdown = 20;  // the running countdown numbers
  int countskill2countdown = 40;
  int countslidecountdown = 5;
  int hesotangthu = 10;     // damage taken in tenths: 10, or 6 under the defence buff
  bool istangdame = false;  // the damage buff runs
  bool istangthu = false;   // the defence buff runs

  // ---- Tables, fixed at construction.
  static constexpr std::array<const char*, 12> AnimationName = {
      "idle", "hit", "walk", "attack1", "attack2", "attack3", "attack4", "skill1", "skill2", "attack5", "die", "slide"};
  // Views of the weapon rows (WeaponDef.h), by weapon index, as scripts read them.
  static constexpr std::array<float, kWeaponIdCount> hpWeaponAll = weaponColumn(&WeaponDef::health);
  static constexpr std::array<float, kWeaponIdCount> distanceAtkAll = weaponColumn(&WeaponDef::reach);
  static constexpr const std::array<int, 6>& tangdamePlayer = kUpgradeBonusPercent;
  // by weapon, upgrade level 0..5
  static constexpr std::array<std::array<int, 6>, kWeaponIdCount> damageVukhi = weaponColumn(&WeaponDef::damage);
  static constexpr const std::array<int, 90>& damageNormal = kLevelDamage;  // by fighter level 1..90

  // ---- Operations called by other folders (contract).
  void Hit_Enemy(int damage) override;  // an enemy blow, arrow, bullet, beam or bomb
  void setFlung(bool flung) override { isBanra = flung; }
  void Reborn();          // revive after the video paid out
  void countDownBlood();  // level-up: recompute and refill health

  // ---- On-screen controls (contract).
  void Playergoleft();
  void Playergoright();
  void PlayerIdle();
  void MoveChar(ink::Vec2 move);
  void OnclickAttack();
  void OnclickSkill1();
  void OnclickSkill2();
  void OnclickSlide();
  void OnclickHelpHealth();   // small potion, +4000
  void OnclickHelpHealth1();  // big potion, +20000

  // The fairy's tick: heals and schedules itself again in 1 s; cancelled at
  // death.
  void TinkerBuff();
  // The bomb search of each frame: the last bomb in GameManager::AllBoom closer
  // than 2 units.
  void FindBoom();
  // Damage of the fighter from weapon, upgrade and fighter level (first frame).
  void computeDamage();
  // Health values from weapon, fighter level and the fairy's percent; refills
  // the bar.
  void computeHealth();
  // A coin or buff pickup met by the fighter's pickup sensor.
  void takePickup(ink::GameObject& other);
  // Tutorial steps 3 and 4 finish when the sword's skills land.
  void tutorialSkill1Landed();
  void tutorialSkill2Landed();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const char* typeName() const override { return "PlayerController"; }

  // Runs the weapon move that the "attack" event of `animation` starts (tests
  // and the clone).
  void runAttackEvent(const std::string& animation);
  // Runs one member of the sweep family with the fighter's damage.
  void sweep(const SweepMove& move);

 private:
  // Animation helpers.
  void play(const char* name, bool loop);
  void startOneShot(const char* name);
  void Idle();
  void onAnimationComplete(const ink::anim::Animation& anim);
  void onAnimationEvent(const ink::anim::Animation& anim, const ink::anim::EventKey& e);
  void setVelocityX(float vx);
  void addForce(ink::Vec2 f);
  void loadWeaponArt();

  // Health.
  void die();
  void healBy(float amount);
  void hitFeedback(int lost);

  // Timers.
  // The cooldowns of skill 1 (0), skill 2 (1) and the slide (2) and their numbers' ticks.
  ink::Routine buttonCooldown(int which);
  void countdown(int which);
  ink::Routine tangdamage();
  ink::Routine tangthu();
  ink::Routine HoiMau();
  void drinkPotion(int& owned, float amount);
  void buffPickup(ink::GameObject& pickup, bool& running, const std::string& effect,
                  ink::Routine (PlayerController::*buff)());
  void spawnEffect(const std::string& templ, ink::Vec3 offset, float seconds);

  // Moves.
  void ChangeSoundVuKhi();
  void attack1Blow();
  void bombReturn(float reach);
  void walkCommand(int direction);
  void tutorialLock(const char* objectName, bool enabled);
  void showHand(int i, bool shown);
  void tutorialTurnHint();

  ink::Rigidbody2D* body() const;

  int listenEvent_ = 0, listenComplete_ = 0;
};

}  // namespace game
