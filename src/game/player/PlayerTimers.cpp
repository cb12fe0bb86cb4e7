// Timers around the fighter: the button cooldowns with their numbers, the two
// buffs, the potions and their lock, the fairy's regeneration, and what the
// fighter picks up.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/companions/GoldController.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"
#include "game/ui/LockedLook.h"

namespace game {

namespace {

constexpr float kLockedAlpha = 0.3f;  // a button waiting for its cooldown is faded

// A button waiting for its cooldown cannot be pressed at all and looks faded. A lesson's
// lock outlasts the cooldown: the button stays locked until the lesson frees it.
void setButton(const ink::ObjectRef& button, bool usable) {
  ink::GameObject* obj = button.get();
  if (!obj) return;
  if (auto* tc = obj->GetComponent<ink::TouchCollider>(); tc && !(usable && ui::IsLocked(obj))) tc->setEnabled(usable);
  if (auto* sr = obj->GetComponent<ink::SpriteRenderer>())
    sr->color = ink::Color(1, 1, 1, usable ? 1.0f : kLockedAlpha);
}

void showNumber(const ink::CompRef<ink::TextMesh>& text, bool shown) {
  if (ink::GameObject* obj = text.object()) obj->SetActive(shown);
}

// One tick of a countdown: the number drops; below 0 it is put back for the
// next use.
bool tick(int& counter, int reset, const ink::CompRef<ink::TextMesh>& text) {
  counter -= 1;
  if (counter < 0) {
    counter = reset;
    return false;
  }
  if (auto* tm = text.get()) tm->text = std::to_string(counter);
  return true;
}

}  // namespace

namespace {

// The three cooldown buttons: skill 1, skill 2, slide.
struct ButtonCooldown {
  int PlayerController::*counter;            // the running number
  ink::ObjectRef PlayerController::*button;  // the locked button
  int seconds;                               // lock length; the number restarts from here
  float trailOff;                            // seconds until the slide's trail ends (0: none)
  const char* tickName;                      // the delayed call of the number's tick
};
const ButtonCooldown kCooldowns[3] = {
    {&PlayerController::countskill1countdown, &PlayerController::Boxskill1, 20, 0.0f, "countdown1"},
    {&PlayerController::countskill2countdown, &PlayerController::Boxskill2, 40, 0.0f, "countdown2"},
    {&PlayerController::countslidecountdown, &PlayerController::BoxSlide, 5, 0.5f, "countdown3"},
};

}  // namespace

void PlayerController::countdown(int which) {
  const ButtonCooldown& c = kCooldowns[which];
  CancelInvoke(c.tickName);
  if (tick(this->*c.counter, c.seconds, texhMeshNumberCountdown[which]))
    Invoke(c.tickName, 1.0f, [this, which] { countdown(which); });
}

// Started at the press, however long the skill or slide then takes.
ink::Routine PlayerController::buttonCooldown(int which) {
  const ButtonCooldown& c = kCooldowns[which];
  showNumber(texhMeshNumberCountdown[which], true);
  countdown(which);
  setButton(this->*c.button, false);
  float left = static_cast<float>(c.seconds);
  if (c.trailOff > 0) {
    co_await ink::WaitForSeconds(c.trailOff);
    isGhost = false;
    left -= c.trailOff;
  }
  co_await ink::WaitForSeconds(left);
  showNumber(texhMeshNumberCountdown[which], false);
  setButton(this->*c.button, true);
}

ink::Routine PlayerController::tangdamage() {
  istangdame = true;
  GameManager::hesotangdame = 2;
  if (bieutuongAttack) bieutuongAttack->SetActive(true);
  co_await ink::WaitForSeconds(10.0f);
  if (bieutuongAttack) bieutuongAttack->SetActive(false);
  GameManager::hesotangdame = 1;
  istangdame = false;
}

ink::Routine PlayerController::tangthu() {
  istangthu = true;
  hesotangthu = 6;
  if (bieutuongThu) bieutuongThu->SetActive(true);
  co_await ink::WaitForSeconds(10.0f);
  if (bieutuongThu) bieutuongThu->SetActive(false);
  hesotangthu = 10;
  istangthu = false;
}

ink::Routine PlayerController::HoiMau() {
  setButton(BoxHealth, false);
  setButton(BoxBigHealth, false);
  co_await ink::WaitForSeconds(0.2f);
  setButton(BoxHealth, true);
  setButton(BoxBigHealth, true);
}

void PlayerController::drinkPotion(int& owned, float amount) {
  // A dead fighter drinks nothing: the potion would be spent on a body that cannot use it.
  if (PlayerisDeath || !(HealthMaxPlayer < healthLocal) || owned <= 0) return;
  owned -= 1;
  spawnEffect(EffOfBuffHealth, {0, 0.4f, 0}, 1.5f);
  healBy(amount);
  StartCoroutine(HoiMau());
}

void PlayerController::OnclickHelpHealth() { drinkPotion(GameManager::numberHealth, 4000.0f); }
void PlayerController::OnclickHelpHealth1() { drinkPotion(GameManager::numberBigHealth, 20000.0f); }

void PlayerController::TinkerBuff() {
  if (HealthMaxPlayer < healthLocal) healBy(HealthTinkerBellperSecond);
  Invoke("TinkerBuff", 1.0f, [this] { TinkerBuff(); });
}

void PlayerController::buffPickup(ink::GameObject& pickup, bool& running, const std::string& effect,
                                  ink::Routine (PlayerController::*buff)()) {
  if (!running) {
    spawnEffect(effect, {0, 1.8f, 0}, 1.0f);
    StartCoroutine((this->*buff)());
  }
  world().destroy(&pickup);
}

void PlayerController::takePickup(ink::GameObject& other) {
  if (other.compareTag("Coin")) {
    if (AudioController::Instance) AudioController::Instance->SoundPlayerEatItem();
    if (auto* coin = other.GetComponent<GoldController>()) {
      coin->isMagnet = true;
      coin->_value = increaseCoin;
    }
  } else if (other.compareTag("Attack")) {
    buffPickup(other, istangdame, tangAttack, &PlayerController::tangdamage);
  } else if (other.compareTag("Defense")) {
    buffPickup(other, istangthu, tangDefense, &PlayerController::tangthu);
  }
}

}  // namespace game
