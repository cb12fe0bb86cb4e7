#pragma once
#include <span>

#include "engine/anim/Skeleton.h"

namespace ink {
class Canvas;
}

namespace ink::anim {

// Draws one attachment whose bone has the world transform `boneWorld`. `color` is the final
// colour (skeleton colour x slot colour x tint); the attachment's own colour is multiplied in.
void drawAttachment(Canvas& canvas, const Attachment& attachment, const Affine& boneWorld, Color color);

// Draws the skeleton's slots in draw order with their current attachments, using the bones'
// world transforms as they are (call updateWorldTransform or Animator::update first).
// `model` maps the skeleton's world space to the canvas' current space; `multiply` scales
// every colour.
void drawSkeleton(Canvas& canvas, const Skeleton& skeleton, const Affine& model = {},
                  Color multiply = Color::white());

// Final colour of a slot before the attachment's own colour.
Color slotColor(const Skeleton& skeleton, const Slot& slot);

}  // namespace ink::anim
