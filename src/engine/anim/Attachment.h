#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ink {
class Canvas;
}

namespace ink::anim {

enum class AttachmentType { Limb, Circle, Polygon, Region };

// Something a slot draws, in its bone's space. One plain struct for all kinds; each kind reads
// only its own fields.
struct Attachment {
  AttachmentType type = AttachmentType::Limb;
  std::string name;
  Color color = Color::black();  // multiplied by the slot colour, tint and skeleton alpha
  Vec2 offset{};                 // units: limb start, circle centre, region pivot
  float rotation = 0.0f;         // degrees: limb direction / region rotation, relative to the bone
  float length = 0.0f;           // units, limb only; the loader fills in the bone's length
  float width = 0.12f;           // units: limb stroke; region width (<= 0: sprite size x scale)
  float height = 0.0f;           // units: region height (<= 0: sprite size x scale)
  float radius = 0.2f;           // units, circle only
  float stroke = 0.0f;           // units, circle only: ring width, 0 = filled disc
  Vec2 scale{1.0f, 1.0f};        // region only
  float sizeScale = 1.0f;        // region only: multiplies the sprite's natural size when width/height <= 0
  std::string sprite;            // region only: sprite name for Canvas::findSprite
  std::vector<Vec2> points;      // polygon only, units
};

using AttachmentPtr = std::shared_ptr<const Attachment>;

// A region attachment showing a sprite at its full size times `scale`, pivot on the bone's
// origin. This is how weapon looks are swapped at run time.
AttachmentPtr makeRegionAttachment(std::string_view spriteName, Vec2 fullSize, float scale);
// Same, but the full size is read from the sprite when drawn (no canvas needed to make it).
AttachmentPtr makeRegionAttachment(std::string_view spriteName, float scale);
// Same, with the full size looked up on the canvas now; nullptr when the sprite is unknown.
AttachmentPtr makeRegionAttachment(Canvas& canvas, std::string_view spriteName, float scale);

}  // namespace ink::anim
