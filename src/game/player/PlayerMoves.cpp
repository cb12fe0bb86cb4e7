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

namespace {

AudioController* audio() { return AudioController::Instance; }

// The axe's fifth step throws the fighter forward before its blow.
void lungeAttack4none(PlayerController& p) {
  p.gameObject().GetComponent<ink::Rigidbody2D>()->AddForce({p.isright ? 400.0f : -400.0f, 0});
  p.sweep(*findSweep("attack4none"));
}

}  // namespace

const std::array<OtherMove, 1> kOtherMoves = {{
    {"lungeAttack4none", lungeAttack4none},
}};

// Compares the text of the names and returns null for an unknown one, which runAttackEvent relies
// on to try the next table.
const SweepMove* findSweep(std::string_view name) {
  for (const SweepMove& m : kSweepMoves)
    if (name == m.name) return &m;
  return nullptr;
}

// kOtherMoves is searched first, so a name present in both tables resolves to the entry there.
const OtherMove* findOtherMove(std::string_view name) {
  for (const OtherMove& m : kOtherMoves)
    if (name == m.name) return &m;
  for (const OtherMove& m : kWeaponMoves)
    if (name == m.name) return &m;
  return nullptr;
}

void PlayerController::computeDamage() {
  const WeaponDef& weapon = clampedWeaponDef(idWp);
  // Takes the id from the row, not idWp, so both arguments describe the same weapon.
  totaldamageWeapon = weaponDamage(weapon.damage, weapon.id);
  damagePlayer = withUpgradeBonus(totaldamageWeapon);
}

// The swing of the equipped weapon; a weapon that sounds with every event has none.
void PlayerController::ChangeSoundVuKhi() {
  AudioController* au = audio();
  if (!au) return;
  if (AudioCue swing = weaponDef(idWp).swing) (au->*swing)();
}

void PlayerController::runAttackEvent(const std::string& animation) {
  // Sounds before the dispatch, so it is heard even when the animation has no move for this
  // weapon.
  if (AudioCue cue = weaponDef(idWp).everyEvent; cue && audio()) (audio()->*cue)();
  const char* name = dispatchedMove(idWp, animation);
  if (!name) return;
  // The tables are tried in the order sweeps, spawns, other moves, and the first match wins.
  if (const SweepMove* s = findSweep(name)) {
    sweep(*s);
  } else if (const SpawnMove* sp = findSpawn(name)) {
    spawnShot(*this, *sp);
  } else if (const OtherMove* o = findOtherMove(name)) {
    o->run(*this);
  }
}

void PlayerController::sweep(const SweepMove& m) {
  if (m.swingStep) {
    // One swing per combo step, however many "attack" events the step sends; "chuyen" or the
    // animation's end rearms it.
    if (!checkSound) {
      ChangeSoundVuKhi();
      checkSound = true;
    }
  } else if (m.sound && audio()) {
    (audio()->*m.sound)();
  }
  if (m.extra == SweepExtra::AxeLunge) {
    // Pushes on every second hit, counting from the first: hits 0, 2 and 4 lunge, 1 and 3 do not.
    if (atkSkAxe % 2 == 0) addForce({isright ? 300.0f : -300.0f, 0});
    atkSkAxe += 1;
  }
  const float reach = m.addsReach ? distanceFollowStick + m.reach : m.reach;
  // The result is cut to a whole number: 101 damage with a factor of 3/2 gives 151.
  const int damage = damagePlayer * m.num / m.den;
  const ink::Vec3 me = gameObject().position();
  forEnemiesInReach(me, reach, m.allAround, isright, [&](ink::GameObject& enemy, EnemyController& ec) {
    // Pushes away from the fighter; an enemy at exactly his x goes right.
    if (m.extra == SweepExtra::PushAway)
      if (auto* rb = enemy.GetComponent<ink::Rigidbody2D>())
        rb->AddForce({enemy.position().x < me.x ? -30.0f : 30.0f, 0});
    ec.Hit_Player(damage, m.knockDown, m.wayDeath);
  });
  if (m.bombReturn) bombReturn(reach);
  // Called whether or not an enemy was in reach; the callee checks the tutorial step itself.
  if (m.extra == SweepExtra::TutorialSkill1) tutorialSkill1Landed();
}

// Acts on the bomb that FindBoom last stored in _target1.
void PlayerController::bombReturn(float reach) { sendBombBack(_target1, gameObject().position(), isright, reach); }

void PlayerController::FindBoom() { findNearBomb(_target1, gameObject().position()); }

// Answers the event named "attack1", whichever animation sent it.
void PlayerController::attack1Blow() { sweep(*findSweep("attack1")); }

}  // namespace game
