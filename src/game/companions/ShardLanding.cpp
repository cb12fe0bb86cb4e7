/*
 * Late in each frame this measures the highest and lowest bones in world space, puffs dust once
 * when the lowest reaches the floor line, and destroys the object when even the highest is deep
 * enough.
 */
#include "game/companions/ShardLanding.h"

#include <algorithm>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void ShardLanding::LateUpdate() {
  auto* animation = gameObject().GetComponentInChildren<ink::anim::SkeletonAnimation>();
  if (!animation) {
    world().destroy(&gameObject());  // no art to show
    return;
  }
  const ink::GameObject& art = animation->gameObject();
  float highest = std::numeric_limits<float>::lowest();
  ink::Vec2 lowest{0, std::numeric_limits<float>::max()};
  for (const ink::anim::Bone& bone : animation->skeleton().bones()) {
    const ink::Vec2 at = art.transformPoint(bone.world.apply({0, 0}));
    highest = std::max(highest, at.y);
    if (at.y < lowest.y) lowest = at;
  }
  if (!landed && lowest.y <= floorY) {
    landed = true;
    ink::tryInstantiate(world(), dust, {lowest.x, floorY, 0});
  }
  // With floorY 0 and depth 0.35, a highest bone at -0.3 keeps the clump and -0.4 ends it.
  if (highest < floorY - depth) world().destroy(&gameObject());
}

}  // namespace game
