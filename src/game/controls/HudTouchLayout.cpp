/*
 * Places and scales the HUD's touch buttons and the tutorial hands from the saved layout. apply
 * does its work only when the screen size differs from the last one handled, and it repairs its
 * own copy, shown_, never the saved layout.
 */
#include "game/controls/HudTouchLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace game {

using ink::Vec2;

TouchLimits screenTouchLimits(const ink::Camera& camera) {
  return TouchLimits::of(camera.screenSize(), camera.viewport().y, camera.displayDpi);
}

void HudTouchLayout::apply() {
  const ink::Camera* cam = world().service<ink::Camera>();
  const TouchLimits limits = cam ? screenTouchLimits(*cam) : TouchLimits{};
  // With no buttons the size is not recorded, so buttons filled in later are still laid out. An
  // edit to the saved layout at an unchanged size is not picked up here.
  if (buttons.empty() || limits.screen == appliedFor_) return;
  appliedFor_ = limits.screen;
  const TouchLayout* saved = world().service<TouchLayout>();
  shown_ = saved ? *saved : TouchLayout();
  std::vector<std::string> changed = shown_.repair(limits);
  if (!changed.empty()) {
    std::string names;
    for (const std::string& n : changed) names += (names.empty() ? "" : ", ") + n;
    ink::logLine("touch layout: moved to fit " + std::to_string(static_cast<int>(limits.screen.x)) + "x" +
                 std::to_string(static_cast<int>(limits.screen.y)) + ": " + names);
  }
  const auto& defs = touchButtonDefs();
  for (size_t i = 0; i < buttons.size() && i < defs.size(); ++i) {
    const int index = static_cast<int>(i);
    const Vec2 c = shown_.centre(index, limits.screen);
    // A size of 120 over a default of 80 gives a scale of 1.5.
    const float scale = shown_.place(index).size / defs[i].size;
    if (ink::GameObject* b = buttons[i].get()) {
      b->setLocalPosition({c.x, c.y, b->localPosition().z});
      b->setLocalScale({scale, scale});
    }
    if (i >= hands.size() || !hands[i].hand) continue;
    // A button moved to the other side is pointed at from the other side.
    const float side = shown_.place(index).anchor.x == defs[i].anchor.x ? 1.0f : -1.0f;
    ink::GameObject* h = hands[i].hand.get();
    const Vec2 at = c + Vec2{hands[i].offset.x * side, hands[i].offset.y} * scale;
    h->setLocalPosition({at.x, at.y, h->localPosition().z});
    h->setLocalRotation(hands[i].angle * side);
  }
}

}  // namespace game
