#pragma once
// `DamageNumbers`: the numbers that rise over a body when it loses health. Blows that land on
// one body within a short time merge into one number that grows and pops again, and older
// numbers make room above a newer one, so a crowded fight never piles its numbers into one
// unreadable blob.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Canvas.h"
#include "game/ui/Palette.h"

namespace ink {
class GameObject;
class World;
}  // namespace ink

namespace game::ui {

// Kept on a body: its number still rising, to merge the next blows into.
class DamageTally : public ink::Component {
 public:
  ink::ObjectRef number;  // the body's live number, if any
  int total = 0;          // health shown by it
  double shownAt = 0;     // game seconds of its last blow
  void OnDespawn() override {
    number = {};
    total = 0;
  }
  const char* typeName() const override { return "DamageTally"; }
};

struct DamageNumberLook {
  std::string prefix;                         // before the amount ("-" for the fighter's losses)
  ink::Color color = palette::kDamageNumber;  // the template's warm white unless set
  bool recolour = false;                      // false: keep the template's colour
};

constexpr double kMergeSeconds = 0.5;  // game seconds in which blows on one body add up

// The numbers' text look ("fx/DamageNumber"), in world units.
ink::TextStyle DamageNumberStyle();
// Has the scene's first frame make the numbers' glyph images (both looks), so the first blow
// of a fight shows without making images.
void PrepareDamageNumbers(ink::World& world);  // game seconds in which blows on one body add up

// Shows `amount` over `body` at `at` (world units), merged or stacked as above. Returns the
// number's object, nullptr when there is no "fx/DamageNumber" template.
ink::GameObject* ShowDamageNumber(ink::World& world, ink::GameObject& body, ink::Vec3 at, int amount,
                                  const DamageNumberLook& look = {});
// The rectangle a number covers in world units, as last drawn (estimated before its first draw).
ink::Rect DamageNumberArea(const ink::GameObject& number);

// Made with a scene's first number: after every frame's rise, older numbers that a newer one
// covers move up over it.
class DamageNumberStack : public ink::Behaviour {
 public:
  void LateUpdate() override;
  const char* typeName() const override { return "DamageNumberStack"; }
};

}  // namespace game::ui
