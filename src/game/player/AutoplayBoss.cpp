// Autoplay: what the bot reads off the bosses and their bombs, as a player reads their
// animations. Boss 4 can be hurt only while it lies tired, sunk into the floor, and its
// "attack2" drops three fireballs from above its right side in a fan.
#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTypeDef.h"
#include "game/player/Autoplay.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kLeftEnd = -4.6f;   // units: the fighter cannot get further left than about here
constexpr float kBlowRange = 4.0f;  // units: a boss's blow can land from this close (longest 3.5)

// The bosses' close blows, by animation; the event that lands it.
struct Blow {
  EnemyTypeId type;
  const char* animation;
  const char* event;
};
constexpr Blow kBlows[] = {
    {kBoss1, "attack", "attack"},    {kBoss2, "attack", "attack"},   {kBoss2, "attack2", "attack"},
    {kBoss3, "attack2", "attack 1"}, {kBoss5, "attack", "attack"},   {kBoss5, "attack 2", "attack"},
    {kBoss6, "attack 1", "attack"},  {kBoss6, "attack 2", "attack"},
};
}  // namespace

bool Autoplay::bombRipe(const ink::ObjectRef& bomb) {
  const float now = static_cast<float>(world().time().time);
  std::erase_if(bombs_, [](const auto& seen) { return !seen.first; });
  for (const auto& [ref, since] : bombs_)
    if (ref == bomb) return now - since >= kBombRipe;
  bombs_.emplace_back(bomb, now);
  return false;
}

float Autoplay::blowIn(ink::Vec3 me) const {
  float soonest = kNoBlow;
  for (const ink::ObjectRef& ref : GameManager::AllEnemy) {
    ink::GameObject* o = ref.get();
    auto* ec = o ? o->GetComponent<EnemyController>() : nullptr;
    if (!ec || ec->isdeath || !ec->skeletonAnimationHead || std::abs(o->position().x - me.x) > kBlowRange) continue;
    const ink::anim::Animator& anim = ec->skeletonAnimationHead->animator();
    const ink::anim::Animation* playing = anim.current(0);
    if (!playing) continue;
    const float t = anim.trackTime(0);
    for (const Blow& b : kBlows) {
      if (b.type != ec->typeOfEnemy || playing->name != b.animation) continue;
      for (const ink::anim::EventKey& e : playing->events)
        if (e.name == b.event && e.time >= t) soonest = std::min(soonest, e.time - t);
    }
  }
  return soonest;
}

bool Autoplay::canHurt(const EnemyController& ec) { return ec.typeOfEnemy != kBoss4 || ec.isMet; }

float Autoplay::reachAlongX(float reach, ink::Vec3 me, ink::Vec3 enemy) {
  // Blows reach a straight-line distance: an enemy lower down must be closer along x.
  const float dy = enemy.y - me.y;
  return std::sqrt(std::max(0.0f, reach * reach - dy * dy)) * kReachShare;
}

int Autoplay::fanEscape(float x) {
  const float now = static_cast<float>(world().time().time);
  for (const ink::ObjectRef& ref : GameManager::AllEnemy) {
    ink::GameObject* o = ref.get();
    auto* ec = o ? o->GetComponent<EnemyController>() : nullptr;
    if (!ec || ec->isdeath || ec->typeOfEnemy != kBoss4 || !ec->skeletonAnimationHead) continue;
    if (ec->skeletonAnimationHead->animationName() == "attack2") {
      fanUntil_ = now + kFanFall;
      fanX_ = o->position().x;
    }
  }
  if (now > fanUntil_ || x < fanX_ - kFanLeft || x > fanX_ + kFanRight) return 0;
  return fanX_ - kFanLeft > kLeftEnd ? -1 : 1;
}

}  // namespace game
