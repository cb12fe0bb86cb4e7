/*
 * Each LateUpdate turns the last input device into one target opacity, eases a shared value toward
 * it, writes that to the buttons as a single factor and switches the badges from the same target.
 * BuildPadHud comes first: it creates the component under the canvas and gives each badged button
 * a hidden badge, which a later LateUpdate fills and shows. Bindings are read anew every frame, so
 * a changed binding needs no notification.
 */
#include "game/controls/PadHud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ActionRouter.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/TextMesh.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenWidgets.h"

namespace game {

namespace palette = ui::palette;

bool PadHud::padInUse() const {
  auto* router = world().service<ink::ActionRouter>();
  return router && router->lastDevice() == ink::InputDevice::Pad;
}

float PadHud::target() const {
  if (!padInUse()) return 1.0f;
  auto* bindings = world().service<ControlBindings>();
  // The condition covers the whole `&&`, so without a bindings service the buttons go faint rather
  // than hidden.
  return bindings && bindings->padFade == PadFade::Hidden ? 0.0f : faint;
}

// Real time, so it follows the player in a paused stage too.
void PadHud::LateUpdate() {
  const float want = target();
  // The zero check also guards the division below.
  if (want >= 1.0f || easeSeconds <= 0) {
    opacity_ = want;
  } else {
    const float step = world().time().unscaledDeltaTime / easeSeconds;
    // The step is measured on the full 0..1 range: with 0.2 s and a frame of 0.05 s it is 0.25, so
    // 1 reaches a faint 0.25 in three frames. Rising happens here only between pad targets, such
    // as hidden to faint.
    opacity_ = opacity_ > want ? std::max(want, opacity_ - step) : std::min(want, opacity_ + step);
  }
  for (const ink::ObjectRef& b : buttons)
    if (ink::GameObject* obj = b.get()) obj->setOpacity(kFactor, opacity_);
  // Taken from the target, not the eased value, so badges appear while the buttons are still
  // fading.
  showBadges(want < 1.0f);
}

void PadHud::showBadges(bool shown) {
  auto* bindings = world().service<ControlBindings>();
  for (Badge& b : badges) {
    ink::GameObject* obj = b.badge.get();
    if (!obj) continue;
    const std::vector<std::string>* names = bindings ? &bindings->names(b.action, InputKind::Button) : nullptr;
    const bool bound = names && !names->empty();
    if (shown && bound) {
      const std::string glyph = padGlyph(names->front());
      // Text and active state are written only when they differ, which leaves a settled badge
      // alone.
      if (ink::TextMesh* t = b.glyph.get(); t && t->text != glyph) t->text = glyph;
      if (ink::ShapeRenderer* d = b.disc.get()) d->color = PadBadgeColor(names->front());
    }
    if (obj->activeSelf() != (shown && bound)) obj->SetActive(shown && bound);
  }
}

std::string PadHud::glyphsShown() const {
  std::string out;
  for (const Badge& b : badges) {
    const ink::GameObject* obj = b.badge.get();
    const ink::TextMesh* t = b.glyph.get();
    if (obj && t && obj->activeSelf()) out += (out.empty() ? "" : ",") + t->text;
  }
  return out;
}

ink::Color PadBadgeColor(const std::string& buttonName) {
  if (buttonName == "a") return palette::kPadA;
  if (buttonName == "b") return palette::kPadB;
  if (buttonName == "x") return palette::kPadX;
  if (buttonName == "y") return palette::kPadY;
  return palette::kPadOther;
}

PadHud::Badge BuildPadBadge(ink::GameObject& button, ink::Action action) {
  constexpr float kDiameter = 50;  // design pixels
  // Half a diameter times cos 45 degrees: a 196 wide button puts its badge about 69 left and 69
  // up.
  constexpr float kRim = 0.3536f;  // the rim at 45 degrees, in diameters from the centre
  ink::GameObject& parent = button.parent() ? *button.parent() : button;
  const auto* touch = button.GetComponent<ink::TouchCollider>();
  const float across = touch ? touch->size.x : 100.0f;
  const ink::Vec3 at = button.localPosition();
  ink::GameObject& badge =
      ui::screen::Node(parent, button.name() + "PadBadge", {at.x - across * kRim, at.y + across * kRim});
  auto& disc = badge.AddComponent<ink::ShapeRenderer>();
  disc.kind = ink::ShapeRenderer::Kind::Circle;
  disc.size = {kDiameter, kDiameter};
  disc.outline = palette::kCream;
  disc.outlineWidth = 3;
  disc.sortingLayer = "UI";
  disc.orderInLayer = 20;
  ink::TextMesh& glyph = ui::screen::Label(badge, button.name() + "PadGlyph", "", {0, -10}, 26, 21);
  glyph.box = {kDiameter - 10, kDiameter - 14};
  badge.SetActive(false);
  return {action, ink::ObjectRef(&badge), &disc, &glyph};
}

PadHud& BuildPadHud(ink::GameObject& canvas, std::vector<ink::ObjectRef> buttons,
                    const std::vector<PadBadged>& badged) {
  auto& pad = canvas.world().create("PadHud", &canvas).AddComponent<PadHud>();
  pad.buttons = std::move(buttons);
  // A reference whose button is gone is skipped, so `badges` can be shorter than `badged`.
  for (const PadBadged& b : badged)
    if (ink::GameObject* button = b.button.get()) pad.badges.push_back(BuildPadBadge(*button, b.action));
  return pad;
}

}  // namespace game
