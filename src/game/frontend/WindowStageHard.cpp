/*
 * Adds a gift offer to the shared stage window and reads its progress from the hard series' own
 * counter.
 */
#include "game/frontend/WindowStageHard.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/services/AdsVideoController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
void SoundButton() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}
void Show(const ink::ObjectRef& r, bool on) {
  if (ink::GameObject* o = r.get()) o->SetActive(on);
}
}  // namespace

int WindowStageHard::unlockedStage() const { return GameManager::key_stageHard; }

// Runs once, from StageWindow::Start, so reopening the window does not repeat the three-second
// growth from zero.
void WindowStageHard::setUpExtra() {
  if (ink::GameObject* g = GiftCode.get()) {
    g->setLocalScale({0, 0});
    ink::Tweens::scale(*g, 1.0f, 3.0f).ease(ink::Ease::OutBack);
  }
}

void WindowStageHard::OnclickGiftCode() {
  SoundButton();
  Show(systemGift, true);
}

void WindowStageHard::OnclickWatchVideo() {
  SoundButton();
  AdsVideoController::ShowRewardedVideo("main_gift");
  // Panel and button go as soon as the video is requested, whatever its outcome.
  Show(systemGift, false);
  Show(GiftCode, false);
}

void WindowStageHard::OnclickNothank() {
  SoundButton();
  Show(systemGift, false);
  // Hiding the button too means a declined offer cannot be reopened from here.
  Show(GiftCode, false);
}

}  // namespace game
