// Damage the fighter takes, its death, revive and level-up, and the health bar.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/player/FighterStage.h"
#include "game/player/PlayerController.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"
#include "game/ui/DamageNumbers.h"
#include "game/ui/Palette.h"

namespace game {

namespace {
const ink::Color kHurtFlash{1.0f, 0.25f, 0.2f, 1.0f};  // the fighter flashes red when hurt
}  // namespace

void PlayerController::Hit_Enemy(int damage) {
  if (immune) return;
  if (!skill1 && !skill2 && !isSlide && !PlayerisDeath) {
    if (AudioController::Instance) AudioController::Instance->SoundPlayerGetHit();
    const int lost = (damage * hesotangthu) / 10;
    HealthMaxPlayer -= static_cast<float>(lost);
    if (auto* bar = bloodPlayer.get())
      if (healthLocal != 0) bar->addX(-static_cast<float>(lost) / healthLocal);
    hitFeedback(lost);
  }
  if (HealthMaxPlayer <= 0 && !PlayerisDeath) die();
}

// A hit shows on the figure: a red flash, a splash and the health lost rising
// above it.
void PlayerController::hitFeedback(int lost) {
  if (lost <= 0) return;
  if (auto* anim = skeletonAnimationHead.get(); anim && Preferences::hitFlash == 1) anim->flash(kHurtFlash, 0.15f);
  auto* templates = world().service<ink::Templates>();
  if (!templates) return;
  const ink::Vec3 at = gameObject().position();
  templates->instantiate(isright ? "fx/BloodRight" : "fx/BloodLeft", at + ink::Vec3{0, 1.2f, 0});
  if (Preferences::damageNumbers != 1) return;
  ui::ShowDamageNumber(world(), gameObject(), at + ink::Vec3{0, 2.1f, 0}, lost, {"-", ui::palette::kHurtNumber, true});
}

void PlayerController::die() {
  PlayerisDeath = true;
  CancelInvoke("TinkerBuff");
  GameManager::numberRate -= 1;
  play("die", false);
  // The frame no longer runs for the dead: a slide's trail must not follow the body.
  if (auto* anim = skeletonAnimationHead.get()) anim->setTrailEnabled(false);
  if (auto* stage = target.get()) stage->Lose();
  if (AudioController::Instance) AudioController::Instance->SoundPlayerDeath();
}

void PlayerController::Reborn() {
  PlayerisDeath = false;
  if (auto* stage = target.get()) stage->DestroyLose();
  HealthMaxPlayer = HealthMax;
  if (auto* bar = bloodPlayer.get()) bar->setX(0);
  GameManager::numberRate += 1;
  play("idle", true);
  // The fairy stays with a revived fighter: its regeneration starts again.
  CancelInvoke("TinkerBuff");
  Invoke("TinkerBuff", 1.0f, [this] { TinkerBuff(); });
}

void PlayerController::countDownBlood() {
  spawnEffect(EffOfLevelUp, {0, 0.3f, 0}, 1.0f);
  phantramtinker = 15;
  computeHealth();
}

// Potions and the fairy: up to the maximum, the bar following.
void PlayerController::healBy(float amount) {
  HealthMaxPlayer += amount;
  auto* bar = bloodPlayer.get();
  if (healthLocal < HealthMaxPlayer) {
    HealthMaxPlayer = healthLocal;
    if (bar) bar->setX(0);
  } else if (bar && healthLocal != 0) {
    bar->addX(amount / healthLocal);
  }
}

void PlayerController::spawnEffect(const std::string& templ, ink::Vec3 offset, float seconds) {
  auto* templates = world().service<ink::Templates>();
  if (!templates || templ.empty()) return;
  if (ink::GameObject* fx = templates->instantiate(templ, gameObject().position() + offset))
    world().destroy(fx, seconds);
}

}  // namespace game
