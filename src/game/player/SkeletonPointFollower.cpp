/*
 * Each LateUpdate copies the skeleton point's world position, with z at 0, and leaves the object
 * alone when parent, animator or point is missing.
 */
#include "game/player/SkeletonPointFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

void SkeletonPointFollower::LateUpdate() {
  ink::GameObject* parent = gameObject().parent();
  if (!parent) return;
  auto* anim = parent->GetComponent<ink::anim::SkeletonAnimation>();
  if (!anim) return;
  if (auto at = anim->pointWorldPosition(point)) gameObject().setPosition({at->x, at->y, 0});
}

}  // namespace game
