/*
 * Turns a posed skeleton into canvas calls, one slot at a time in the order of the slots vector.
 * Each slot's bone transform and combined colour go to drawAttachment, which picks the shape by
 * the attachment's type. The skeleton is read and not changed, so its pose must be up to date
 * beforehand.
 */
#include "engine/anim/SkeletonRenderer.h"

#include <array>
#include <cmath>

#include "engine/render/Canvas.h"

namespace ink::anim {

Color slotColor(const Skeleton& skeleton, const Slot& slot) { return skeleton.color * slot.color * slot.tint; }

void drawAttachment(Canvas& canvas, const Attachment& a, const Affine& w, Color color, Color flash) {
  Color c = color * a.color;
  if (c.a <= 0.0f) return;
  // A hit flash pulls shapes towards its colour (sprites can only be darkened by a tint).
  if (flash.a > 0.0f && a.type != AttachmentType::Region) c = lerpColor(c, flash.withAlpha(c.a), flash.a);
  switch (a.type) {
    case AttachmentType::Limb: {
      // Rotation 90, offset (1, 0) and length 2 put the end at (1, 2) in bone space; the bone's
      // transform is applied to both ends afterwards.
      const float r = a.rotation * kDegToRad;
      const Vec2 end = a.offset + Vec2{std::cos(r), std::sin(r)} * a.length;
      canvas.line(w.apply(a.offset), w.apply(end), a.width * w.uniformScale(), c);
      break;
    }
    case AttachmentType::Circle: {
      const float s = w.uniformScale();
      if (a.stroke > 0)
        canvas.ring(w.apply(a.offset), a.radius * s, a.stroke * s, c);
      else
        canvas.circle(w.apply(a.offset), a.radius * s, c);
      break;
    }
    case AttachmentType::Polygon: {
      // Up to 32 points are transformed in this stack array, which spares a heap allocation per
      // polygon drawn.
      std::array<Vec2, 32> small;
      std::vector<Vec2> big;
      std::span<Vec2> pts;
      if (a.points.size() <= small.size()) {
        pts = std::span<Vec2>(small.data(), a.points.size());
      } else {
        big.resize(a.points.size());
        pts = big;
      }
      for (size_t i = 0; i < a.points.size(); ++i) pts[i] = w.apply(a.points[i]);
      canvas.polygon(pts, c);
      break;
    }
    case AttachmentType::Region: {
      const SpriteId id = canvas.findSprite(a.sprite);
      const SpriteInfo* info = canvas.spriteInfo(id);
      // Also keeps the divisions by the sprite's size below from dividing by zero.
      if (!info || info->size.x <= 0 || info->size.y <= 0) return;
      const float width = a.width > 0 ? a.width : info->size.x * a.sizeScale;
      const float height = a.height > 0 ? a.height : info->size.y * a.sizeScale;
      const Affine local = Affine::trs(a.offset, a.rotation * kDegToRad, a.scale);
      // A sprite 200 wide with sizeScale 0.01 and no width of its own becomes 2 units, a factor of
      // 0.01. This is applied first, then the attachment's transform, then the bone's.
      const Affine size = Affine::scale({width / info->size.x, height / info->size.y});
      canvas.sprite(id, w * local * size, c);
      break;
    }
  }
}

void drawSkeleton(Canvas& canvas, const Skeleton& skeleton, const Affine& model, Color multiply, Color flash) {
  const auto& bones = skeleton.bones();
  for (const Slot& slot : skeleton.slots()) {
    if (!slot.attachment) continue;
    drawAttachment(canvas, *slot.attachment, model * bones[slot.bone].world, slotColor(skeleton, slot) * multiply,
                   flash);
  }
}

}  // namespace ink::anim
