#include "game/player/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchService.h"
#include "engine/replay/ReplaySession.h"
#include "engine/script/ScriptRegistry.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kWalkFinger = 7;  // fingers of their own, apart from a player's
constexpr int kTapFinger = 8;
constexpr float kBeamRange = 7.0f;   // units: a live boss beam this close is slid away from
constexpr float kArcherRank = 8.0f;  // units an archer counts as nearer
constexpr float kBossRank = 100.0f;  // units a boss counts as further (tired boss 4: nearer)
}  // namespace

void Autoplay::Install(ink::Engine& engine) {
  auto& sw = engine.own(std::make_unique<AutoplaySwitch>());
  engine.world.setService<AutoplaySwitch>(&sw);
  engine.registry.global("Autoplay.enabled", ink::GlobalField{[&sw] { return std::string(sw.enabled ? "1" : "0"); },
                                                              [&sw](const std::string& v) {
                                                                sw.enabled = v == "1" || v == "true";
                                                                return true;
                                                              }});
}

void Autoplay::Prepare(ink::Engine& engine, bool autoplay, bool headless) {
  if (auto* sw = engine.world.service<AutoplaySwitch>()) {
    sw->enabled = sw->enabled || autoplay;
    sw->report = autoplay && headless;
  }
}

void Autoplay::Start() {
  startTime_ = static_cast<float>(world().time().time);
  stage_ = GameManager::stage;
  level_ = GameManager::levelPlayer;
}

ink::GameObject* Autoplay::hud(const char* name) { return world().find(name); }

bool Autoplay::tap(const char* button) {
  auto* touch = world().service<ink::TouchService>();
  ink::GameObject* b = hud(button);
  if (!touch || !b) return false;
  const bool taken = touch->pressObject(b, kTapFinger);
  touch->releaseObject(kTapFinger, true);
  return taken;
}

void Autoplay::walk(int dir) {
  if (dir == walking_) return;
  auto* touch = world().service<ink::TouchService>();
  if (!touch) return;
  if (walking_ != 0) touch->releaseObject(kWalkFinger, true);
  walking_ = 0;
  if (dir != 0 && touch->pressObject(hud(dir < 0 ? "Left" : "Right"), kWalkFinger)) walking_ = dir;
}

void Autoplay::OnDisable() { walk(0); }

void Autoplay::reportOnce(PlayerController& p) {
  if (reported_ || !(GameManager::isWin || p.PlayerisDeath)) return;
  reported_ = true;
  const float seconds = static_cast<float>(world().time().time) - startTime_;
  std::printf("autoplay: stage %d weapon %d upgrade %d level %d %s %.1f s health %.0f/%.0f lowest %.0f%%\n", stage_,
              GameManager::indexVukhi, GameManager::levelUpgrade[GameManager::indexVukhi], level_,
              GameManager::isWin ? "won" : "lost", seconds, std::max(0.0f, p.HealthMaxPlayer), p.healthLocal,
              100 * std::max(0.0f, lowest_));
  std::fflush(stdout);
}

void Autoplay::Update() {
  auto* sw = world().service<AutoplaySwitch>();
  auto* p = gameObject().GetComponent<PlayerController>();
  // A replay gives back the bot's recorded presses here, where the bot pressed them.
  if (auto* replay = world().service<ink::ReplaySession>();
      replay && replay->mode() == ink::ReplaySession::Mode::Playing) {
    replay->deliverInStep();
    if (p && p->healthLocal > 0) lowest_ = std::min(lowest_, p->HealthMaxPlayer / p->healthLocal);
    if (sw && sw->report && p) reportOnce(*p);
    return;
  }
  if (!sw || !sw->enabled || !p) {
    walk(0);
    return;
  }
  if (p->healthLocal > 0) lowest_ = std::min(lowest_, p->HealthMaxPlayer / p->healthLocal);
  if (sw->report) reportOnce(*p);
  if (p->PlayerisDeath || GameManager::isWin) {
    walk(0);
    return;
  }
  const float now = static_cast<float>(world().time().time);
  if (now < nextThink_) return;
  nextThink_ = now + kThinkEvery;
  ++decisions;
  think(*p);
}

void Autoplay::think(PlayerController& p) {
  const ink::Vec3 me = gameObject().position();
  // The big potion while any is left, then the small ones: an empty potion's button still takes
  // the press, so the count the HUD shows decides, not the tap.
  if (p.HealthMaxPlayer < kLowHealth * p.healthLocal) {
    if (GameManager::numberBigHealth > 0)
      tap("HelpBigHealth");
    else if (GameManager::numberHealth > 0)
      tap("HelpHealth");
  }
  const float blow = blowIn(me);
  if (dodge(p, me, blow)) return;
  const Sight sight = look(p, me);
  if (sight.away != 0 && !p.isSlide) {
    // Faces away, then slides.
    if (p.isright == (sight.away > 0)) {
      walk(0);
      tap("Slide");
    } else {
      walk(sight.away);
    }
    return;
  }
  strike(p, sight, me, blow);
}

bool Autoplay::dodge(PlayerController& p, ink::Vec3 me, float blow) {
  // A boss's blow about to land: slide through it, or soak it in a skill, both untouchable.
  if (blow <= kDodgeEarliest && blow >= kDodgeLatest && !p.isSlide && !p.skill1 && !p.skill2 &&
      (tap("Slide") || (!p.attack && (tap("Skill1") || tap("Skill2")))))
    return true;
  // Out from under falling fireballs: walking gets clear in time, and the slide is quicker
  // (nothing hurts the fighter while it lasts).
  if (const int out = fanEscape(me.x); out != 0 && !p.isSlide) {
    walk(out);
    if (p.isright == (out > 0)) tap("Slide");
    return true;
  }
  return false;
}

Autoplay::Sight Autoplay::look(PlayerController& p, ink::Vec3 me) {
  Sight sight;
  // Away from a bomb about to go off, or from a boss's live beam.
  for (const ink::ObjectRef& ref : GameManager::AllBoom)
    if (ink::GameObject* b = ref.get(); b && std::abs(b->position().x - me.x) < kDangerRange && bombRipe(ref))
      sight.away = b->position().x > me.x ? -1 : 1;
  // The nearest enemy a blow can hurt, and whether one is in reach on the side faced:
  // the bot keeps striking that way rather than turning to every enemy behind it.
  float best = 1e9f;
  for (const ink::ObjectRef& ref : GameManager::AllEnemy) {
    ink::GameObject* o = ref.get();
    auto* ec = o ? o->GetComponent<EnemyController>() : nullptr;
    if (!ec || ec->isdeath) continue;
    const float dx = o->position().x - me.x;
    const float d = std::abs(dx);
    if (ec->isLaze && d < kBeamRange) sight.away = dx > 0 ? -1 : 1;
    if (!canHurt(*ec)) {
      sight.waiting = true;  // its opening will come; the skills are kept for it
      continue;
    }
    const float reach = reachAlongX(p.distanceFollowStick, me, o->position());
    if (reach <= 0) continue;
    if (d < reach && (p.isright ? dx >= 0 : dx < 0)) sight.ahead = true;
    // The others before a boss, whose health lasts; but boss 4 lies tired only a few
    // seconds, so then it comes first. Archers shoot from afar all the while: they are
    // worth a few steps more.
    const float rank = ec->typeOfEnemy == kBoss4 ? d - kBossRank
                       : ec->isBoss()            ? d + kBossRank
                       : ec->isArcher()          ? d - kArcherRank
                                                 : d;
    if (rank < best) best = rank, sight.target = o, sight.targetReach = reach;
  }
  return sight;
}

void Autoplay::strike(PlayerController& p, const Sight& sight, ink::Vec3 me, float blow) {
  if (!sight.target) {
    walk(0);  // nothing to hurt now: stand and let the boss come and play its pattern
    return;
  }
  if (!sight.ahead) {
    const float dx = sight.target->position().x - me.x;
    walk(dx >= 0 ? 1 : -1);
    // In reach behind: held for one frame only, the press turns the fighter
    // round without walking it past the enemy.
    if (std::abs(dx) <= sight.targetReach) nextThink_ = 0;
    return;
  }
  walk(0);
  // Never a skill and a blow waiting at once (pressed while flung, say): the skill would
  // wait for the combo and the combo for the skill, and the fighter would stand locked.
  if (p.skill1 || p.skill2 || p.isSlide || blow < kHoldFire) return;
  if (!p.attack && !sight.waiting && (tap("Skill2") || tap("Skill1"))) return;
  tap("Attack");
}

}  // namespace game
