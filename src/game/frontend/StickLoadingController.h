#pragma once
// `StickLoadingController`: the loading screen's stick figure plays
// "animation2" once, then loops "animation".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace ink::anim {
struct Animation;
class SkeletonAnimation;
}  // namespace ink::anim

namespace game {

class StickLoadingController : public ink::Behaviour {
 public:
  ink::CompRef<ink::anim::SkeletonAnimation> skeletonAnimationHead;  // the figure's animator

  void Start() override;
  void OnDestroy() override;
  void AnimationComplete(const std::string& animationName);
  const char* typeName() const override { return "StickLoadingController"; }

 private:
  int listener_ = -1;
};

}  // namespace game
