/*
 * Fades screen-space buttons while the fighter or an enemy is behind them and eases them back
 * afterwards. Each LateUpdate projects the bodies' world boxes through the camera into design
 * pixels, tests them against the buttons' touch areas in that same space, and moves each opacity a
 * step toward its target. The state kept in held_ carries the ease from frame to frame and answers
 * the queries in between.
 */
#include "game/frontend/HudFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr ink::Vec2 kPlainBody{1.0f, 2.0f};  // units: a body without a solid box, standing on its origin

// The body's box in world units: its solid collider, as the physics sees it.
ink::Rect worldBody(const ink::GameObject& obj, ink::Vec2 margin) {
  const ink::Vec2 at = obj.position().xy();
  const ink::Vec2 scale = obj.lossyScale();
  // Used when no solid box is found: a body at (3, 0) then spans x 2.5 to 3.5 and y 0 to 2 before
  // margins.
  ink::Vec2 centre{at.x, at.y + kPlainBody.y * 0.5f}, size = kPlainBody;
  for (const auto& c : obj.components()) {
    auto* box = dynamic_cast<const ink::BoxCollider2D*>(c.get());
    if (!box || box->isTrigger()) continue;
    // The offset keeps the sign of the scale, so a mirrored body has its box on the other side;
    // the size drops the sign to stay positive.
    centre = {at.x + box->offset().x * scale.x, at.y + box->offset().y * scale.y};
    size = {box->size().x * std::abs(scale.x), box->size().y * std::abs(scale.y)};
    break;
  }
  return {centre.x - size.x * 0.5f - margin.x, centre.y - size.y * 0.5f - margin.y, size.x + 2 * margin.x,
          size.y + 2 * margin.y};
}

// A button's touch area in design pixels.
ink::Rect buttonArea(const ink::GameObject& button) {
  const ink::Vec2 at = button.position().xy();
  const ink::Vec2 scale = button.lossyScale();
  ink::Vec2 size{0, 0}, offset{0, 0};
  if (auto* tc = button.GetComponent<ink::TouchCollider>()) {
    size = {tc->size.x * std::abs(scale.x), tc->size.y * std::abs(scale.y)};
    offset = {tc->offset.x * scale.x, tc->offset.y * scale.y};
  }
  return {at.x + offset.x - size.x * 0.5f, at.y + offset.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

void HudFade::collect() {
  // Rebuilding starts every button opaque again, whatever fade was under way.
  held_.clear();
  for (const ink::ObjectRef& ref : buttons) held_.push_back({ref});
}

std::vector<ink::Rect> HudFade::bodies() const {
  std::vector<ink::Rect> out;
  const auto* camera = world().service<ink::Camera>();
  // With no camera there are no bodies, so the buttons ease back to opaque.
  if (!camera) return out;
  auto add = [&](const ink::GameObject* obj) {
    if (!obj || !obj->activeInHierarchy()) return;
    const ink::Rect w = worldBody(*obj, {sideMargin, topMargin});
    const ink::Vec2 lo = camera->worldToScreen({w.x, w.y}), hi = camera->worldToScreen({w.x + w.w, w.y + w.h});
    // Taking the minimum and the absolute difference keeps the rectangle valid whichever way the
    // screen's axes run.
    out.push_back({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)});
  };
  add(fighter.get());
  for (const ink::ObjectRef& enemy : GameManager::AllEnemy) add(enemy.get());
  return out;
}

void HudFade::LateUpdate() {
  if (held_.size() != buttons.size()) collect();
  const std::vector<ink::Rect> onScreen = bodies();
  const float dt = world().time().unscaledDeltaTime;
  // With the defaults and a 0.03 s frame the step is 0.55 * 0.03 / 0.15 = 0.11, so a whole fade
  // takes five frames. An ease of zero gives a step of 1, which gets there in one frame.
  const float step = easeSeconds > 0 ? (1.0f - fadedAlpha) * dt / easeSeconds : 1.0f;
  for (Held& h : held_) {
    ink::GameObject* b = h.button.get();
    if (!b) continue;
    const ink::Rect area = buttonArea(*b);
    h.covered = b->activeInHierarchy() &&
                std::any_of(onScreen.begin(), onScreen.end(), [&](const ink::Rect& r) { return area.overlaps(r); });
    const float target = h.covered ? fadedAlpha : 1.0f;
    // The min and max stop the step from overshooting the target.
    h.opacity = h.opacity < target ? std::min(target, h.opacity + step) : std::max(target, h.opacity - step);
    b->setOpacity(kFactor, h.opacity);
  }
}

float HudFade::opacity(const ink::GameObject& button) const {
  for (const Held& h : held_)
    if (h.button == &button) return h.opacity;
  return 1.0f;
}

bool HudFade::covering(const ink::GameObject& button) const {
  for (const Held& h : held_)
    if (h.button == &button) return h.covered;
  return false;
}

}  // namespace game
