/*
 * Answers the two buttons of the in-stage gift panel: watching asks the advert facade for a video,
 * whose callback grants the gift and hides the panel, while declining hides it at once.
 */
#include "game/frontend/GiftControllerGamePlay.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioController.h"
#include "game/frontend/GiftRules.h"
#include "game/services/AdsVideoController.h"

namespace game {

void GiftControllerGamePlay::OnclickWatchVideo() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
  if (!AdsVideoController::singleton) return;
  // The callback may run after the panel is gone, so it holds a checked reference instead of
  // `this`.
  ink::CompRef<GiftControllerGamePlay> self(this);
  AdsVideoController::singleton->ShowRewardedVideo("back_gift", [self](bool complete) {
    GiftControllerGamePlay* panel = self.get();
    if (!complete || !panel) return;  // no video: the panel stays open
    gift::Grant();
    panel->gameObject().SetActive(false);
  });
}

void GiftControllerGamePlay::OnclickNothank() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
  gameObject().SetActive(false);
}

}  // namespace game
