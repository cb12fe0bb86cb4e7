/*
 * Builds screen-space pieces from a parent object, with positions in its units and the sorting
 * layer fixed to "UI", so callers choose only the order. Node goes through the shared Child
 * helper; Sprite and Label put their component on such a node, and Press and Dim start from Sprite
 * and add touch parts.
 */
#include "game/ui/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/ui/Palette.h"
#include "game/ui/Widgets.h"

namespace game::ui::screen {

using namespace ink;

GameObject& Node(GameObject& parent, const std::string& name, Vec2 position) {
  return ui::Child(parent, name, position);
}

SpriteRenderer& Sprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, int order,
                       Vec2 size) {
  return ui::SpriteOn(Node(parent, name, position), sprite, size, {"UI", order});
}

TextMesh& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, float size,
                int order) {
  TextMesh& tm =
      ui::TextOn(Node(parent, name, position), text, "display", size, ui::palette::kParchment, {"UI", order});
  tm.style.outline = ui::palette::kInkDeep;
  // Scales with the text: a size of 40 gets an outline of 3.6.
  tm.style.outlineWidth = size * 0.09f;
  return tm;
}

// Unlike PressOn, this lets the caller choose the button's mode and leaves the collider's priority
// at its default.
ink::Button& Press(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 touch,
                   std::function<void()> onClick, ink::Button::Mode mode, int order) {
  GameObject& obj = Sprite(parent, name, sprite, position, order, touch).gameObject();
  obj.AddComponent<TouchCollider>(touch);
  auto& button = obj.AddComponent<ink::Button>(mode);
  button.onClick = std::move(onClick);
  return button;
}

void Dim(GameObject& panel, int order) {
  // The same 3200 by 1600 serves the picture and the collider below; change both together, or the
  // dark area and the area that takes touches no longer match.
  auto& sr = Sprite(panel, "Dim", "ui/overlay_dim", {0, 0}, order, {3200, 1600});
  sr.color = Color(0, 0, 0, 0.8f);  // with the art's own 0.62: about half the light, so the panel stands out
  sr.gameObject().AddComponent<TouchCollider>(Vec2{3200, 1600});
}

}  // namespace game::ui::screen
