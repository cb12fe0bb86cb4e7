#pragma once
// Plays a loaded skeleton the way the game does: each animation from the setup pose, looping
// and one-shot, cross-faded into the next, with events and completions listened to.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace fuzz {

inline void playEveryAnimation(const ink::anim::SkeletonDataPtr& data) {
  ink::anim::Skeleton skeleton(data);
  ink::anim::Animator animator(skeleton);
  int heard = 0;
  animator.addEventListener([&](const ink::anim::Animation&, const ink::anim::EventKey&) { ++heard; });
  animator.addCompleteListener([&](const ink::anim::Animation&) { ++heard; });
  for (const ink::anim::Skin& skin : data->skins) skeleton.setSkin(skin.name);
  for (const ink::anim::Animation& a : data->animations) {
    check(std::isfinite(a.duration) && a.duration >= 0);
    for (bool loop : {true, false}) {
      check(animator.setAnimation(0, a.name, loop));
      // Steps of the game's frame, a long one and a zero one.
      for (float dt : {1.0f / 60, 0.4f, 0.0f, 1.0f / 60}) {
        animator.update(dt);
        animator.apply();
        skeleton.updateWorldTransform();
      }
    }
  }
  skeleton.setToSetupPose();
  skeleton.updateWorldTransform();
}

}  // namespace fuzz
