#include "game/ui/DamageNumbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/FloatingText.h"
#include "engine/scene/DrawWarmup.h"
#include "engine/scene/TextMesh.h"

namespace game::ui {

namespace {
constexpr const char* kTemplate = "fx/DamageNumber";
constexpr const char* kStackName = "DamageNumberStack";
constexpr float kGlyphWidth = 0.62f;  // a digit's advance, in glyph heights
constexpr float kLineHeight = 1.25f;  // a line's height, in glyph heights
constexpr float kGap = 0.04f;         // units between two stacked numbers

std::string label(const DamageNumberLook& look, int amount) { return look.prefix + std::to_string(amount); }

// The scene's one stack, made with the first number.
void ensureStack(ink::World& world) {
  if (world.find(kStackName)) return;
  world.create(kStackName).AddComponent<DamageNumberStack>();
}
}  // namespace

ink::TextStyle DamageNumberStyle() {
  ink::TextStyle s;
  s.size = 0.45f;
  s.color = palette::kDamageNumber;
  s.outline = palette::kDamageOutline;
  s.outlineWidth = 0.05f;
  s.changingNumber = true;  // a new total every blow
  return s;
}

void PrepareDamageNumbers(ink::World& world) {
  auto& warmup = world.create("DamageNumberWarmup").AddComponent<ink::DrawWarmup>();
  warmup.styles = {DamageNumberStyle(), DamageNumberStyle()};
  warmup.styles[1].color = palette::kHurtNumber;  // the fighter's own losses
}

ink::Rect DamageNumberArea(const ink::GameObject& number) {
  const auto* text = number.GetComponent<ink::TextMesh>();
  if (!text) return {number.position().x, number.position().y, 0, 0};
  // From the text alone, never from its last draw: the stacking is game state, and a window
  // that draws (or draws less often under load) must move the numbers as a headless run does.
  ink::Vec2 size{kGlyphWidth * text->style.size * static_cast<float>(text->text.size()),
                 kLineHeight * text->style.size};
  const ink::Vec2 scale = number.lossyScale();
  size = {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
  // Centred text on its baseline: the box runs from a little under the origin upwards.
  const ink::Vec3 at = number.position();
  return {at.x - size.x * 0.5f, at.y - size.y * 0.25f, size.x, size.y};
}

// Youngest first: each older number that a younger one covers moves up over it, so the
// newest blow reads where it landed and the column above keeps its order.
void DamageNumberStack::LateUpdate() {
  std::vector<ink::GameObject*> numbers;
  for (ink::GameObject* o : world().allObjects(false))
    if (o->templateName() == kTemplate && !o->destroyed()) numbers.push_back(o);
  std::sort(numbers.begin(), numbers.end(),
            [](const ink::GameObject* a, const ink::GameObject* b) { return a->sequence() > b->sequence(); });
  for (size_t i = 1; i < numbers.size(); ++i) {
    auto* rising = numbers[i]->GetComponent<ink::FloatingText>();
    if (!rising) continue;
    for (bool moved = true; moved;) {
      moved = false;
      const ink::Rect mine = DamageNumberArea(*numbers[i]);
      for (size_t j = 0; j < i; ++j) {
        const ink::Rect below = DamageNumberArea(*numbers[j]);
        if (!below.overlaps(mine)) continue;
        rising->lift(below.y + below.h + kGap - mine.y);
        moved = true;
        break;
      }
    }
  }
}

ink::GameObject* ShowDamageNumber(ink::World& world, ink::GameObject& body, ink::Vec3 at, int amount,
                                  const DamageNumberLook& look) {
  auto* tally = body.GetComponent<DamageTally>();
  if (!tally) tally = &body.AddComponent<DamageTally>();
  const double now = world.time().time;
  if (ink::GameObject* live = tally->number.get(); live && now - tally->shownAt <= kMergeSeconds) {
    tally->total += amount;
    tally->shownAt = now;
    if (auto* text = live->GetComponent<ink::TextMesh>()) text->text = label(look, tally->total);
    if (auto* rising = live->GetComponent<ink::FloatingText>()) rising->restart();
    return live;
  }
  auto* templates = world.service<ink::Templates>();
  ink::GameObject* number = templates ? templates->instantiate(kTemplate, at) : nullptr;
  if (!number) return nullptr;
  if (auto* text = number->GetComponent<ink::TextMesh>()) {
    text->text = label(look, amount);
    if (look.recolour) text->style.color = look.color;
  }
  ensureStack(world);
  tally->number = number;
  tally->total = amount;
  tally->shownAt = now;
  return number;
}

}  // namespace game::ui
