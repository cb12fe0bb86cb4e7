#pragma once
#include <span>

#include "engine/anim/Skeleton.h"

namespace ink {
class Canvas;
}

namespace ink::anim {

// Draws one attachment whose bone has the world transform `boneWorld`. `color` is the final
// colour (skeleton colour x slot colour x tint); the attachment's own colour is multiplied in.
// `flash` (alpha = strength) pulls limbs, circles and polygons towards its colour: the white
// hit flash of a black figure.
void drawAttachment(Canvas& canvas, const Attachment& attachment, const Affine& boneWorld, Color color,
                    Color flash = Color::clear());

// Draws the skeleton's slots in draw order with their current attachments, using the bones'
// world transforms as they are (call updateWorldTransform or Animator::update first).
// `model` maps the skeleton's world space to the canvas' current space; `multiply` scales
// every colour.
void drawSkeleton(Canvas& canvas, const Skeleton& skeleton, const Affine& model = {}, Color multiply = Color::white(),
                  Color flash = Color::clear());

// Final colour of a slot before the attachment's own colour.
Color slotColor(const Skeleton& skeleton, const Slot& slot);

}  // namespace ink::anim
