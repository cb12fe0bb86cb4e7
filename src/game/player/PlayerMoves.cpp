// The fighter's damage and weapon moves: the dispatch of "attack" events, the
// sweep family, the close blow of "attack1", the bomb return and the bomb
// search.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/WeaponMoves.h"
#include "game/player/WeaponReach.h"
#include "game/player/WeaponSpawns.h"
#include "game/state/GameManager.h"

namespace game {

// Turns the "attack" events of the weapon animations into blows and works out the damage they
// carry. runAttackEvent looks up a move name by weapon and animation, then tries that name as a
// sweep, a spawned shot and finally a plain function. Sweeps scale damagePlayer, so computeDamage
// has to run before the first blow. State carried from one event to the next lives in the fighter:
// checkSound for the swing sound, atkSkAxe for the axe's hits and _target1 for the bomb to send
// back.
const std::array<std::array<int, 6>, 10> PlayerController::damageVukhi = {{
    {25, 50, 75, 110, 150, 200},
    {150, 300, 450, 600, 850, 1050},
    {650, 800, 1000, 1400, 1700, 2100},
    {1500, 1900, 2500, 3300, 4300, 5500},
    {4000, 5000, 6500, 8000, 9500, 11500},
    {7500, 9000, 12500, 14000, 17000, 20000},
    {5000, 6000, 7000, 8000, 9000, 10000},
    {24000, 32000, 42000, 52000, 62000, 75000},
    {33000, 45000, 58000, 72000, 85000, 100000},
    {45000, 60000, 75000, 95000, 115000, 140000},
}};

// Level 86 is below level 85 in the game's own table; kept as it is.
const std::array<int, 90> PlayerController::damageNormal = {
    25,    50,    75,    100,   125,   150,   175,   200,   225,   250,   275,   300,   325,   350,   375,
    400,   425,   450,   475,   600,   630,   680,   710,   770,   850,   930,   960,   990,   1020,  1050,
    1100,  1150,  1200,  1300,  1400,  1500,  1600,  1700,  1800,  1900,  2000,  2100,  2200,  2300,  2400,
    2500,  2600,  2700,  2800,  2900,  3000,  3400,  3500,  3600,  3700,  3800,  4000,  4200,  4400,  4700,
    5000,  5500,  6000,  6500,  7000,  7500,  8000,  8500,  9000,  9500,  10500, 11000, 11300, 11500, 11800,
    12200, 12600, 13100, 13600, 14100, 14600, 15200, 15800, 16200, 16800, 16400, 17000, 17800, 18600, 20000};

namespace {

AudioController* audio() { return AudioController::Instance; }

// An upgrade level read from the save can be -1 (not owned) for a weapon
// equipped by hand.
int upgradeOf(int weapon) {
  if (weapon < 0 || weapon >= static_cast<int>(GameManager::levelUpgrade.size())) return 0;
  // The clamp keeps the result a valid column of the six-column tables, so -1 counts as level 0.
  return std::clamp(GameManager::levelUpgrade[weapon], 0, 5);
}

void playSweepSound(SweepSound s) {
  AudioController* au = audio();
  if (!au) return;
  switch (s) {
    case SweepSound::Katana:
      au->SoundPlayerPlayerKatana();
      break;
    case SweepSound::Claw:
      au->SoundPlayerPlayerClaw();
      break;
    case SweepSound::SkillGay2:
      au->SoundPlayerSkillGay2();
      break;
    case SweepSound::SkillDao1:
      au->SoundPlayerSkillDao1();
      break;
    case SweepSound::SkillDao2:
      au->SoundPlayerSkillDao2();
      break;
    // Swing makes no sound here because sweep handles it through ChangeSoundVuKhi.
    case SweepSound::None:
    case SweepSound::Swing:
      break;
  }
}

// The axe's fifth step throws the fighter forward before its blow.
void lungeAttack4none(PlayerController& p) {
  p.gameObject().GetComponent<ink::Rigidbody2D>()->AddForce({p.isright ? 400.0f : -400.0f, 0});
  // The name must stay a row of the sweep table, since the result is dereferenced directly.
  p.sweep(*findSweep("attack4none"));
}

}  // namespace

const std::array<OtherMove, 1> kOtherMoves = {{
    {"lungeAttack4none", lungeAttack4none},
}};

const SweepMove* findSweep(std::string_view name) {
  for (const SweepMove& m : kSweepMoves)
    if (name == m.name) return &m;
  return nullptr;
}

// The local table is searched first, so a name present in both resolves to the local move.
const OtherMove* findOtherMove(std::string_view name) {
  for (const OtherMove& m : kOtherMoves)
    if (name == m.name) return &m;
  for (const OtherMove& m : kWeaponMoves)
    if (name == m.name) return &m;
  return nullptr;
}

// A null result means no move: the weapon has no row, the animation is not listed, or the table
// entry itself is null.
const char* dispatchedMove(int weapon, std::string_view animation) {
  if (weapon < 0 || weapon >= static_cast<int>(kAttackDispatch.size())) return nullptr;
  for (size_t i = 0; i < kDispatchAnimations.size(); ++i)
    if (animation == kDispatchAnimations[i]) return kAttackDispatch[weapon][i];
  return nullptr;
}

void PlayerController::computeDamage() {
  const int level = std::clamp(GameManager::levelPlayer, 1, GameManager::kMaxPlayerLevel);
  const int weapon = std::clamp(idWp, 0, GameManager::kWeaponCount - 1);
  totaldamageWeapon = damageVukhi[weapon][upgradeOf(weapon)] + damageNormal[level - 1];
  // The percentage comes from the upgrade level of weapon 0, whichever weapon is equipped. Weapon
  // 3 at upgrade 2 and fighter level 10 give 2500 + 250 = 2750; with weapon 0 at upgrade 3, 45
  // percent adds 1237, making 3987.
  damagePlayer = totaldamageWeapon + (totaldamageWeapon * tangdamePlayer[upgradeOf(0)]) / 100;
}

void PlayerController::ChangeSoundVuKhi() {
  AudioController* au = audio();
  if (!au) return;
  switch (GameManager::indexVukhi) {
    case 0:
      au->SoundPlayerDam();
      break;
    case 1:
      au->SoundPlayerPlayerGay();
      break;
    case 2:
    case 9:
      au->SoundPlayerPlayerClaw();
      break;
    case 3:
    case 4:
    case 5:
    case 7:
      au->SoundPlayerPlayerKatana();
      break;
    case 8:
      au->SoundPlayerAxe();
      break;
    default:
      break;  // the crossbow sounds with every event instead
  }
}

void PlayerController::runAttackEvent(const std::string& animation) {
  // Sounds before the lookup, so the crossbow is heard even when the event starts no move.
  if (idWp == 6 && audio()) audio()->SoundPlayerPlayerCross();
  const char* name = dispatchedMove(idWp, animation);
  if (!name) return;
  if (const SweepMove* s = findSweep(name)) {
    sweep(*s);
  } else if (const SpawnMove* sp = findSpawn(name)) {
    spawnShot(*this, *sp);
  } else if (const OtherMove* o = findOtherMove(name)) {
    o->run(*this);
  }
}

void PlayerController::sweep(const SweepMove& m) {
  if (m.sound == SweepSound::Swing) {
    // Several sweeps in one combo step share a single swing sound; the flag stays set until it is
    // cleared for the next step.
    if (!checkSound) {
      ChangeSoundVuKhi();
      checkSound = true;
    }
  } else {
    playSweepSound(m.sound);
  }
  if (m.extra == SweepExtra::AxeLunge) {
    // Only even counts push forward: the first hit, the third and so on.
    if (atkSkAxe % 2 == 0) addForce({isright ? 300.0f : -300.0f, 0});
    atkSkAxe += 1;
  }
  const float reach = m.addsReach ? distanceFollowStick + m.reach : m.reach;
  // Multiplying first keeps the fraction until the end: 25 at 3/2 gives 37. The denominator must
  // not be zero.
  const int damage = damagePlayer * m.num / m.den;
  const ink::Vec3 me = gameObject().position();
  forEnemiesInReach(me, reach, m.allAround, isright, [&](ink::GameObject& enemy, EnemyController& ec) {
    if (m.extra == SweepExtra::PushAway)
      if (auto* rb = enemy.GetComponent<ink::Rigidbody2D>())
        rb->AddForce({enemy.position().x < me.x ? -30.0f : 30.0f, 0});
    ec.Hit_Player(damage, m.knockDown, m.wayDeath);
  });
  if (m.bombReturn) bombReturn(reach);
  // Reached even when the sweep struck nobody; outside tutorial step 3 the call does nothing.
  if (m.extra == SweepExtra::TutorialSkill1) tutorialSkill1Landed();
}

void PlayerController::bombReturn(float reach) { sendBombBack(_target1, gameObject().position(), isright, reach); }

void PlayerController::FindBoom() { findNearBomb(_target1, gameObject().position()); }

void PlayerController::attack1Blow() { sweep(*findSweep("attack1")); }

}  // namespace game
