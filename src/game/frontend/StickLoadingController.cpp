/*
 * Listens for finished animations on the figure's skeleton and swaps the one-shot intro for a
 * looping animation.
 */
#include "game/frontend/StickLoadingController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

void StickLoadingController::Start() {
  skeletonAnimationHead = gameObject().GetComponent<ink::anim::SkeletonAnimation>();
  if (!skeletonAnimationHead) return;
  listener_ = skeletonAnimationHead->animator().addCompleteListener(
      [this](const ink::anim::Animation& a) { AnimationComplete(a.name); });
}

// The listener captures this, so it must not outlive the object; -1 means none was registered.
void StickLoadingController::OnDestroy() {
  if (skeletonAnimationHead && listener_ >= 0) skeletonAnimationHead->animator().removeListener(listener_);
}

void StickLoadingController::AnimationComplete(const std::string& animationName) {
  // The name check stops later completions of the loop from restarting it.
  if (animationName == "animation2" && skeletonAnimationHead) skeletonAnimationHead->setAnimation("animation", true);
}

}  // namespace game
