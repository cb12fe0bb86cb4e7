/*
 * Builds region attachments in code, filling the fields that matter for showing one sprite. The
 * three variants differ in where the full size comes from: the caller, the sprite at draw time, or
 * a canvas lookup now. The last two pass their size to the first.
 */
#include "engine/anim/Attachment.h"

#include "engine/render/Canvas.h"

namespace ink::anim {

AttachmentPtr makeRegionAttachment(std::string_view spriteName, Vec2 fullSize, float scale) {
  auto a = std::make_shared<Attachment>();
  a->type = AttachmentType::Region;
  a->name = std::string(spriteName);
  a->sprite = std::string(spriteName);
  a->color = Color::white();
  a->width = fullSize.x * scale;
  a->height = fullSize.y * scale;
  a->sizeScale = scale;
  return a;
}

AttachmentPtr makeRegionAttachment(std::string_view spriteName, float scale) {
  // The zero size gives a width and height of 0, which selects the sprite's natural size times
  // sizeScale.
  return makeRegionAttachment(spriteName, Vec2{0, 0}, scale);
}

AttachmentPtr makeRegionAttachment(Canvas& canvas, std::string_view spriteName, float scale) {
  const SpriteInfo* info = canvas.spriteInfo(canvas.findSprite(spriteName));
  // The lookup happens once, so the size stays fixed afterwards; a 2 by 1 sprite at scale 0.5
  // gives 1 by 0.5.
  if (!info) return nullptr;
  return makeRegionAttachment(spriteName, info->size, scale);
}

}  // namespace ink::anim
