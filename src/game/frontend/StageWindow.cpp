/*
 * Animates a stage window in and out and decides which of its stages can be touched. Start unlocks
 * stages once; every OnEnable plays the opening, whose end shows the region's page and applies the
 * tutorial locks. Returning plays the closing, whose end switches the object off, ready for the
 * next OnEnable. Both animations share sequence_, so each kills the other before it starts.
 */
#include "game/frontend/StageWindow.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/state/GameManager.h"
#include "game/ui/FrontendUi.h"
#include "game/ui/LockedLook.h"

namespace game {

namespace {
// Gives null for an index outside the list, so short or partly filled lists are simply skipped by
// the callers.
ink::GameObject* At(const std::vector<ink::ObjectRef>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void StageWindow::buttonSound() const {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

void StageWindow::lock(const std::string& name) const { ui::SetLocked(world().find(name, true), true); }

void StageWindow::Start() {
  // Kept within 1 to 60, so stage 1 is open even at progress 0 and the highlight index stays
  // valid. At 7, buttons 0 to 6 wake and highlight 6 pulses.
  int unlocked = std::clamp(unlockedStage(), 1, kStages);
  for (int i = 0; i < unlocked; ++i) {
    ui::SetTouchable(At(LockStage, i), true);
    if (ink::GameObject* cover = At(ColorStage, i)) cover->SetActive(false);
  }
  if (ink::GameObject* h = At(EffselectMap, unlocked - 1)) {
    h->SetActive(true);
    ink::Tweens::scale(*h, 1.12f, 0.6f).ease(ink::Ease::InOutSine).loops(-1, ink::LoopType::Yoyo);
  }
  setUpExtra();
}

void StageWindow::OnEnable() {
  ink::GameObject* body = table_stage.get();
  ink::GameObject* tab = tab_center.get();
  if (!body || !tab) return;
  // A window shown again in the middle of a slide would otherwise have two sequences moving the
  // same body.
  sequence_.kill();
  sequence_ = ink::Tweens::sequence(gameObject());
  sequence_.insert(0.0f, ink::Tweens::localMoveY(*body, 0.0f, 0.25f).from(-kBodyTravel).ease(ink::Ease::OutBack));
  // The body lands at 0.25 s and the ribbon unfolds from 1.0 to 1.25 s; only then does
  // openCallback run.
  sequence_.insert(1.0f, ink::Tweens::scaleX(*tab, 1.0f, 0.25f).ease(ink::Ease::Linear));
  sequence_.onComplete([this] { openCallback(sequence_); });
}

void StageWindow::openCallback(ink::Sequence& sequence) {
  buttonSound();
  // Regions count from 1 and pages from 0: map 3 shows page 2 and hides the others.
  for (int r = 0; r < kRegions; ++r)
    if (ink::GameObject* page = At(stage, r)) page->SetActive(r == GameManager::map - 1);
  sequence.kill();
  // Locked at the end of each opening, after Start has made stage 1 touchable; done earlier, that
  // unlocking could undo it.
  if (GameManager::Tutorial == 0 || GameManager::Tutorial == 2) lock(backButtonName());
  if (GameManager::Tutorial == 2) lock(stageButtonName(1));
}

void StageWindow::onClickReturn() {
  buttonSound();
  for (const ink::ObjectRef& page : stage)
    if (page) page->SetActive(false);
  ink::GameObject* body = table_stage.get();
  ink::GameObject* tab = tab_center.get();
  if (!body || !tab) return;
  sequence_.kill();
  sequence_ = ink::Tweens::sequence(gameObject());
  sequence_.insert(0.0f, ink::Tweens::scaleX(*tab, 0.1f, 0.25f).ease(ink::Ease::Linear));
  sequence_.insert(1.0f, ink::Tweens::localMoveY(*body, kBodyTravel, 0.25f).ease(ink::Ease::InBack));
  sequence_.onComplete([this] { closeCallback(sequence_); });
}

void StageWindow::closeCallback(ink::Sequence& sequence) {
  buttonSound();
  gameObject().SetActive(false);
  // The closing leaves the body 6 units up. It is put back once the window is off, so the jump is
  // not seen.
  if (ink::GameObject* body = table_stage.get()) body->setLocalPosition({0, 0, 0});
  sequence.kill();
}

}  // namespace game
