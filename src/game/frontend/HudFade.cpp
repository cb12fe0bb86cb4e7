/*
 * Fades HUD buttons while the fighter or an enemy overlaps them on screen. Each LateUpdate
 * projects the active bodies to screen rectangles, tests them against every button's touch area,
 * eases that button's opacity towards its target and writes it into the alpha of its sprites and
 * texts. The pieces are gathered by collect, which runs again only when the number of buttons
 * differs from the number held.
 */
#include "game/frontend/HudFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr ink::Vec2 kPlainBody{1.0f, 2.0f};  // units: a body without a solid box, standing on its origin
constexpr float kSameAlpha = 1.0e-4f;        // alphas closer than this are the one we wrote

// The body's box in world units: its solid collider, as the physics sees it.
ink::Rect worldBody(const ink::GameObject &obj, ink::Vec2 margin) {
  const ink::Vec2 at = obj.position().xy();
  const ink::Vec2 scale = obj.lossyScale();
  // Used when no solid box is found: a body at (3, 1) counts as 1 by 2 units centred on (3, 2).
  ink::Vec2 centre{at.x, at.y + kPlainBody.y * 0.5f}, size = kPlainBody;
  for (const auto &c : obj.components()) {
    auto *box = dynamic_cast<const ink::BoxCollider2D *>(c.get());
    if (!box || box->isTrigger()) continue;
    // The offset keeps the sign of the scale, so a mirrored body has its box on the other side,
    // while the size needs the absolute value.
    centre = {at.x + box->offset().x * scale.x, at.y + box->offset().y * scale.y};
    size = {box->size().x * std::abs(scale.x), box->size().y * std::abs(scale.y)};
    break;
  }
  return {centre.x - size.x * 0.5f - margin.x, centre.y - size.y * 0.5f - margin.y, size.x + 2 * margin.x,
          size.y + 2 * margin.y};
}

// A button's touch area in design pixels.
ink::Rect buttonArea(const ink::GameObject &button) {
  const ink::Vec2 at = button.position().xy();
  const ink::Vec2 scale = button.lossyScale();
  ink::Vec2 size{0, 0}, offset{0, 0};
  if (auto *tc = button.GetComponent<ink::TouchCollider>()) {
    size = {tc->size.x * std::abs(scale.x), tc->size.y * std::abs(scale.y)};
    offset = {tc->offset.x * scale.x, tc->offset.y * scale.y};
  }
  return {at.x + offset.x - size.x * 0.5f, at.y + offset.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

void HudFade::collect() {
  held_.clear();
  for (const ink::ObjectRef &ref : buttons) {
    // An empty reference gets an entry too. Without it held_ would stay shorter than buttons, and
    // LateUpdate would collect on every frame, taking already faded alphas as the base.
    Held h;
    h.button = ref;
    if (ink::GameObject *b = ref.get()) {
      std::vector<ink::SpriteRenderer *> sprites;
      std::vector<ink::TextMesh *> texts;
      b->GetComponentsInChildren(sprites, true);
      b->GetComponentsInChildren(texts, true);
      // Base and written both start at the current alpha, so the first apply sees no outside
      // change.
      for (auto *s : sprites) h.pieces.push_back({s, {}, s->color.a, s->color.a});
      for (auto *t : texts) h.pieces.push_back({{}, t, t->style.color.a, t->style.color.a});
    }
    held_.push_back(std::move(h));
  }
}

std::vector<ink::Rect> HudFade::bodies() const {
  std::vector<ink::Rect> out;
  const auto *camera = world().service<ink::Camera>();
  if (!camera) return out;
  auto add = [&](const ink::GameObject *obj) {
    if (!obj || !obj->activeInHierarchy()) return;
    const ink::Rect w = worldBody(*obj, {sideMargin, topMargin});
    const ink::Vec2 lo = camera->worldToScreen({w.x, w.y}), hi = camera->worldToScreen({w.x + w.w, w.y + w.h});
    // The two projected corners may swap order on an axis; min and abs keep the rectangle's width
    // and height from going negative.
    out.push_back({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)});
  };
  add(fighter.get());
  for (const ink::ObjectRef &enemy : GameManager::AllEnemy) add(enemy.get());
  return out;
}

// Another owner's change of the alpha (a cooldown locking the button) becomes
// the new base, so the fade multiplies it instead of fighting it.
void HudFade::apply(Piece &piece, float opacity) {
  float *alpha = nullptr;
  if (auto *s = piece.sprite.get()) alpha = &s->color.a;
  if (auto *t = piece.text.get()) alpha = &t->style.color.a;
  if (!alpha) return;
  // With base 1 and opacity 0.5 we write 0.5. If another owner then sets 0.8, that becomes the
  // base and the next write is 0.4.
  if (std::abs(*alpha - piece.written) > kSameAlpha) piece.base = *alpha;
  piece.written = piece.base * opacity;
  *alpha = piece.written;
}

void HudFade::LateUpdate() {
  if (held_.size() != buttons.size()) collect();
  const std::vector<ink::Rect> onScreen = bodies();
  const float dt = world().time().unscaledDeltaTime;
  // A full fade takes easeSeconds: with fadedAlpha 0.4 and easeSeconds 0.2, a frame of 0.05 s
  // moves the opacity by 0.6 * 0.05 / 0.2 = 0.15. Zero or less jumps straight to the target.
  const float step = easeSeconds > 0 ? (1.0f - fadedAlpha) * dt / easeSeconds : 1.0f;
  for (Held &h : held_) {
    const ink::GameObject *b = h.button.get();
    if (!b) continue;
    const ink::Rect area = buttonArea(*b);
    h.covered = b->activeInHierarchy() &&
                std::any_of(onScreen.begin(), onScreen.end(), [&](const ink::Rect &r) { return area.overlaps(r); });
    const float target = h.covered ? fadedAlpha : 1.0f;
    // Clamped at the target, so a long frame cannot overshoot and make the opacity swing.
    h.opacity = h.opacity < target ? std::min(target, h.opacity + step) : std::max(target, h.opacity - step);
    for (Piece &p : h.pieces) apply(p, h.opacity);
  }
}

float HudFade::opacity(const ink::GameObject &button) const {
  for (const Held &h : held_)
    if (h.button == &button) return h.opacity;
  // A button that is not held, or is asked about before the first LateUpdate, counts as fully
  // opaque.
  return 1.0f;
}

bool HudFade::covering(const ink::GameObject &button) const {
  for (const Held &h : held_)
    if (h.button == &button) return h.covered;
  return false;
}

}  // namespace game
