// The fighter's buttons and the in-stage tutorial steps they advance.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "game/player/FighterStage.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerZedController.h"
#include "game/state/GameManager.h"
#include "game/ui/LockedLook.h"

namespace game {

namespace {
// The tutorial runs while the first-run onboarding is at its start.
bool tutorialAt(int step) { return GameManager::Tutorial == 0 && GameManager::number_tutorial == step; }

// The zed's clone mirrors the commands the fighter takes, shown or not.
PlayerZedController* zedOf(const PlayerController& p) {
  if (!weaponDef(p.idWp).summonsClone || !p.PlayerPhanThan) return nullptr;
  return p.PlayerPhanThan->GetComponent<PlayerZedController>();
}
}  // namespace

void PlayerController::showHand(int i, bool shown) {
  if (HandTutorial[i]) HandTutorial[i]->SetActive(shown);
}

// The tutorial locks a control by switching the touch collider of the object of
// that name; a locked control looks locked and refuses presses with a shake.
void PlayerController::tutorialLock(const char* objectName, bool enabled) {
  ui::SetLocked(world().find(objectName, true), !enabled);
}

// Walking left (0) or right (1). The tutorial's first two steps are these two presses: each
// moves the hand on to the next button and counts the step half a second later.
void PlayerController::walkCommand(int direction) {
  go = direction;
  if (auto* zed = zedOf(*this)) {
    if (direction == 0) {
      zed->Playergoleft();
    } else {
      zed->Playergoright();
    }
  }
  if (weaponDef(idWp).walkTrail && EffDragCloud) EffDragCloud->SetActive(true);
  if (!tutorialAt(direction)) return;
  showHand(direction, false);
  showHand(direction + 1, true);
  Invoke("abc", 0.5f, [] { GameManager::number_tutorial += 1; });
  if (direction == 1) tutorialLock("Attack", true);
}

void PlayerController::Playergoleft() { walkCommand(0); }
void PlayerController::Playergoright() { walkCommand(1); }

void PlayerController::PlayerIdle() {
  go = -1;
  if (auto* zed = zedOf(*this)) zed->PlayerIdle();
}

void PlayerController::MoveChar(ink::Vec2 move) {
  if (skill1 || skill2 || isSlide) return;
  if (move.x < 0) {
    isright = false;
    Playergoleft();
  } else {
    isright = true;
    Playergoright();
  }
}

void PlayerController::OnclickAttack() {
  // A skill owns the fighter until it ends. A press taken while one waits to start (during a
  // fling, say) would leave the skill waiting for the combo and the combo for the skill: the
  // fighter would stand locked for good.
  if (!isSlide && !isAtk4 && !skill1 && !skill2) {
    attack = true;
    setVelocityX(0);
    isComplete = false;
    if (weaponDef(idWp).walkTrail && EffDragCloud) EffDragCloud->SetActive(false);
    if (auto* zed = zedOf(*this)) zed->OnclickAttack();
  }
  if (tutorialAt(2)) {
    GameManager::number_tutorial = 3;
    showHand(2, false);
    showHand(3, true);
    tutorialLock("Skill1", true);
    tutorialLock("Attack", false);
    if (auto* stage = target.get()) stage->SinhStage1();
  }
}

void PlayerController::OnclickSkill1() {
  if (!skill2 && !isSlide && !attack && !isGhost) {
    skill1 = true;
    StartCoroutine(buttonCooldown(0));
    if (auto* zed = zedOf(*this)) zed->OnclickSkill1();
  }
  if (tutorialAt(3)) showHand(3, false);
}

void PlayerController::OnclickSkill2() {
  if (!skill1 && !isSlide && !attack && !isGhost) {
    skill2 = true;
    StartCoroutine(buttonCooldown(1));
    if (auto* zed = zedOf(*this)) zed->OnclickSkill2();
  }
  if (tutorialAt(4)) showHand(4, false);
}

void PlayerController::OnclickSlide() {
  if (!isSlide && !skill1 && !skill2) {
    isSlide = true;
    isGhost = true;
    StartCoroutine(buttonCooldown(2));
  }
  if (tutorialAt(5)) {
    GameManager::number_tutorial = 6;
    showHand(5, false);
    tutorialLock("Skill2", true);
    tutorialLock("Skill1", true);
    tutorialLock("Attack", true);
  }
}

void PlayerController::tutorialSkill1Landed() {
  if (!tutorialAt(3)) return;
  showHand(4, true);
  GameManager::number_tutorial += 1;
  tutorialLock("Skill2", true);
  tutorialLock("Skill1", false);
}

void PlayerController::tutorialSkill2Landed() {
  if (!tutorialAt(4)) return;
  GameManager::number_tutorial = 5;
  showHand(5, true);
  tutorialLock("Skill2", false);
  tutorialLock("Slide", true);
}

// After the slide lesson the fighter may stand with his back to the enemies: the walk hand
// of the side to turn to shows until he faces the nearest one.
void PlayerController::tutorialTurnHint() {
  if (GameManager::Tutorial != 0 || GameManager::number_tutorial != 6) return;
  const float x = gameObject().position().x;
  const ink::GameObject* nearest = nullptr;
  for (const ink::ObjectRef& e : GameManager::AllEnemy) {
    const ink::GameObject* o = e.get();
    if (!o || !o->activeInHierarchy()) continue;
    if (!nearest || std::abs(o->position().x - x) < std::abs(nearest->position().x - x)) nearest = o;
  }
  const bool enemyLeft = nearest && nearest->position().x < x;
  showHand(0, nearest && enemyLeft && isright);
  showHand(1, nearest && !enemyLeft && !isright);
}

}  // namespace game
