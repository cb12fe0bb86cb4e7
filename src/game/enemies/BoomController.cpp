/*
 * Runs a bomb that goes off once, in one of two ways. Start sets the fuse that calls BoomExploder,
 * which hurts players and enemies by horizontal distance; touching an object tagged Boss cancels
 * the fuse and hurts that object alone. Both ways set done_ before anything else, so whichever
 * comes second returns at once, and both show the effect, destroy the bomb and take it out of
 * GameManager::AllBoom.
 */
#include "game/enemies/BoomController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/audio/AudioController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FighterTarget.h"
#include "game/enemies/ViewShake.h"
#include "game/state/GameManager.h"

namespace game {

void BoomController::Start() {
  Invoke("BoomExploder", world().random().range(4.2f, 5.1f), [this] { BoomExploder(); });
  damageboomInBoss = GameManager::isHard ? 15000 : 8000;
  damageboomInPlayer = GameManager::isHard ? 15000 : 5000;
}

void BoomController::effect() {
  shakeView(world(), 0.7f);
  if (ink::GameObject* fx = ink::tryInstantiate(world(), EffOfBoom, gameObject().position()))
    world().destroy(fx, kEffectLife);
}

void BoomController::leaveList() { std::erase(GameManager::AllBoom, ink::ObjectRef(gameObject())); }

void BoomController::BoomExploder() {
  if (done_) return;
  done_ = true;
  if (AudioController::Instance) AudioController::Instance->SoundBoomBoss3();
  effect();
  const float x = gameObject().position().x;
  player.clear();
  enemy.clear();
  for (ink::GameObject* p : world().findAllWithTag("Player")) player.emplace_back(p);
  for (ink::GameObject* e : world().findAllWithTag("Enemy")) enemy.emplace_back(e);
  // The reach test is strict: a bomb at x = 3.0 hits a fighter at 4.0 but not one at 4.2. isWin is
  // read again for each target, so once it turns true the rest are spared.
  for (const ink::ObjectRef& p : player) {
    if (!p) continue;
    distance = std::fabs(p->position().x - x);
    if (distance < kBlastReach && !GameManager::isWin)
      if (auto* pc = p->GetComponent<FighterTarget>()) pc->Hit_Enemy(damageboomInPlayer);
  }
  for (const ink::ObjectRef& e : enemy) {
    if (!e) continue;
    distance = std::fabs(e->position().x - x);
    if (distance < kBlastReach && !GameManager::isWin)
      if (auto* ec = e->GetComponent<EnemyController>()) ec->Hit_Player(damageboomInBoss, true, 2);
  }
  world().destroy(&gameObject());
  leaveList();
}

void BoomController::OnCollisionEnter2D(ink::GameObject& other) {
  if (done_ || !other.compareTag("Boss")) return;
  done_ = true;
  CancelInvoke("BoomExploder");
  if (AudioController::Instance) AudioController::Instance->SoundBoomBoss3();
  if (auto* boss = other.GetComponent<EnemyController>()) boss->Hit_Player(8000, false, 0);
  effect();
  // The bomb stays 0.1 s longer; done_ keeps further contacts in that time from striking again.
  world().destroy(&gameObject(), 0.1f);
  leaveList();
}

}  // namespace game
