// The fighter's spawn moves and timed routines: the cloud sword's blades and
// clouds, the claw's wave, the crossbow's bolts and its three-angle rain, the
// sword's falling blades, the pike's spikes, the zed's shots and its clone.
#include "game/player/WeaponSpawns.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioController.h"
#include "game/enemies/Projectile.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerZedController.h"

namespace game {

namespace {

constexpr int kClawWaveFactor = 3;   // the claw's wave carries 3x the weapon's damage
constexpr float kCloneAhead = 4.0f;  // units in front of the fighter
constexpr float kCloneLeft = -5.0f;  // the clone stays on the walkable stage
constexpr float kCloneRight = 18.5f;
constexpr float kCloneLife = 20.0f;   // s
constexpr float kCloudLife = 0.55f;   // s, each cloud of the cloud sword's skill 2
constexpr float kCloudPause = 0.4f;   // s between its passes
constexpr float kKatanaLife = 1.0f;   // s, each falling sword
constexpr float kKatanaPause = 0.2f;  // s between passes
constexpr float kSpikeLife = 0.4f;    // s, each pike spike
constexpr float kSpikePause = 0.2f;

ink::Vec3 facing(const PlayerController& p, ink::Vec2 offset) {
  return {p.isright ? offset.x : -offset.x, offset.y, 0};
}

void push(ink::GameObject& o, ink::Vec2 force) {
  if (auto* rb = o.GetComponent<ink::Rigidbody2D>()) rb->AddForce(force);
}

ink::Routine hideCloneLater(PlayerController& p) {
  co_await ink::WaitForSeconds(kCloneLife);
  if (p.PlayerPhanThan) p.PlayerPhanThan->SetActive(false);
}

// Crossbow skill 2: the fighter kicks back, and each bolt takes the next of the
// three angles, across skill uses too.
void skill2Cross(PlayerController& p) {
  p.gameObject().GetComponent<ink::Rigidbody2D>()->setVelocity({p.isright ? -kCrossRecoil : kCrossRecoil, 0});
  const SpawnMove bolt{"skill2Cross",
                       "Effskill2Cross",
                       "Effskill22Cross",
                       SpawnFrom::CrossMuzzle,
                       {},
                       kCrossRainForces[p.countskillCross % 3],
                       {1, 1},
                       {1, 1},
                       0,
                       false,
                       0,
                       false};
  spawnShot(p, bolt);
  p.countskillCross += 1;
}

void skill2katana(PlayerController& p) {
  p.StartCoroutine(aaKatana(p));
  p.tutorialSkill2Landed();
}

void startCloud(PlayerController& p) { p.StartCoroutine(aaCloud(p)); }
void startPike(PlayerController& p) { p.StartCoroutine(aaPike(p)); }

// Every "attack" event of the zed's skill 2 summons again; each summon starts
// its own 20 s, and the first to run out hides the clone.
void skill2Zed(PlayerController& p) {
  ink::GameObject* clone = p.PlayerPhanThan.get();
  if (!clone) return;
  clone->SetActive(true);
  const ink::Vec3 me = p.gameObject().position();
  const float x = std::clamp(me.x + (p.isright ? kCloneAhead : -kCloneAhead), kCloneLeft, kCloneRight);
  clone->setPosition({x, me.y, 0});
  if (auto* zed = clone->GetComponent<PlayerZedController>()) zed->damagePlayer = p.damagePlayer;
  p.StartCoroutine(hideCloneLater(p));
}

}  // namespace

const std::array<OtherMove, 5> kWeaponMoves = {{
    {"skill2Cross", skill2Cross},
    {"skill2katana", skill2katana},
    {"aaCloud", startCloud},
    {"aaPike", startPike},
    {"skill2Zed", skill2Zed},
}};

const SpawnMove* findSpawn(std::string_view name) {
  for (const SpawnMove& m : kSpawnMoves)
    if (name == m.name) return &m;
  return nullptr;
}

ink::GameObject* spawnEffect(PlayerController& p, const char* templ, ink::Vec3 at, float life, bool mirrored) {
  ink::GameObject* o = ink::tryInstantiate(p.world(), templ, at);
  if (!o) return nullptr;
  if (mirrored)
    if (auto* sk = o->GetComponentInChildren<ink::anim::SkeletonAnimation>(true)) sk->setFlipX(true);
  if (life > 0) p.world().destroy(o, life);
  return o;
}

ink::GameObject* spawnShot(PlayerController& p, const SpawnMove& m) {
  if (m.swingStep) p.checkSound = true;  // the crossbow's swing is its per-event sound
  ink::Vec3 at = p.gameObject().position() + facing(p, m.offset);
  if (m.from != SpawnFrom::Fighter) {
    const ink::ObjectRef& muzzle = m.from == SpawnFrom::CrossMuzzle ? p.attackOfCross : p.AttackZed;
    if (!muzzle) return nullptr;
    at = muzzle->position();
    at.z = 0;
  }
  const char* templ = !p.isright && m.templLeft ? m.templLeft : m.templ;
  ink::GameObject* o = spawnEffect(p, templ, at, m.life, m.mirrorSkeleton && !p.isright);
  if (!o) return nullptr;
  o->setRotation(p.isright ? m.rotationR : -m.rotationR);
  o->setLocalScale(p.isright ? m.scaleR : m.scaleL);
  if (auto* shot = o->GetComponent<Projectile>(); shot && shot->TypeOfBullet == kClawWave)
    shot->damageBullet = p.totaldamageWeapon * kClawWaveFactor;
  push(*o, {p.isright ? m.force.x : -m.force.x, m.force.y});
  return o;
}

ink::Routine aaCloud(PlayerController& p) {
  for (int i = 1; i <= 5; ++i) {
    if (AudioController* au = AudioController::Instance) au->SoundPlayerSkillCloud2();
    const ink::Vec3 me = p.gameObject().position();
    for (float side : {1.0f, -1.0f})
      spawnEffect(p, "Effskill2Cloud", me + ink::Vec3{side * i, 1, 0}, kCloudLife, side < 0);
    co_await ink::WaitForSeconds(kCloudPause);
  }
}

ink::Routine aaKatana(PlayerController& p) {
  spawnEffect(p, "Effskill2Katana", p.gameObject().position() + ink::Vec3{0, 3, 0}, kKatanaLife, false);
  for (int i = 1; i <= 7; ++i) {
    const ink::Vec3 me = p.gameObject().position();
    for (float side : {1.0f, -1.0f})
      spawnEffect(p, "Effskill2Katana", me + ink::Vec3{side * i, 4, 0}, kKatanaLife, false);
    co_await ink::WaitForSeconds(kKatanaPause);
  }
}

ink::Routine aaPike(PlayerController& p) {
  const bool right = p.isright;  // the row of spikes keeps the side it started on
  for (int i = 1; i <= 5; ++i) {
    const ink::Vec3 me = p.gameObject().position();
    spawnEffect(p, "Effskill2Pike", me + ink::Vec3{right ? 1.0f * i : -1.0f * i, 0, 0}, kSpikeLife, !right);
    co_await ink::WaitForSeconds(kSpikePause);
  }
}

}  // namespace game
