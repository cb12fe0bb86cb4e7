/*
 * Adds single components to objects and fills in their fields; the other interface builders are
 * made of these calls. Child makes the node in its parent's world, and each of the other helpers
 * attaches new parts to an object that already exists. They return the component, so a caller can
 * override a default, such as the corner radius or the missing outline, right after the call.
 */
#include "game/ui/Widgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"

namespace game::ui {

using namespace ink;

GameObject& Child(GameObject& parent, const std::string& name, Vec2 at) {
  GameObject& o = parent.world().create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  return o;
}

SpriteRenderer& SpriteOn(GameObject& obj, const std::string& sprite, Vec2 size, Look look) {
  auto& s = obj.AddComponent<SpriteRenderer>(sprite);
  s.size = size;
  s.sortingLayer = look.layer;
  s.orderInLayer = look.order;
  return s;
}

ShapeRenderer& ShapeOn(GameObject& obj, ShapeRenderer::Kind kind, Vec2 size, Color color, Look look) {
  auto& s = obj.AddComponent<ShapeRenderer>();
  s.kind = kind;
  s.size = size;
  s.color = color;
  // Half the shorter side gives the round ends: a 200 by 60 bar gets a radius of 30. Other kinds
  // get 0.
  s.cornerRadius = kind == ShapeRenderer::Kind::RoundedRect ? std::min(size.x, size.y) * 0.5f : 0.0f;
  s.sortingLayer = look.layer;
  s.orderInLayer = look.order;
  return s;
}

TextMesh& TextOn(GameObject& obj, std::string text, const char* font, float size, Color color, Look look,
                 TextAlign align) {
  auto& m = obj.AddComponent<TextMesh>(std::move(text));
  m.style.font = font;
  m.style.size = size;
  m.style.color = color;
  m.style.align = align;
  m.sortingLayer = look.layer;
  m.orderInLayer = look.order;
  return m;
}

// Adds the collider and the button together; `priority` is stored on the collider, not on the
// button.
ink::Button& PressOn(GameObject& obj, Vec2 size, int priority, std::function<void()> onClick) {
  auto& tc = obj.AddComponent<TouchCollider>(size);
  tc.priority = priority;
  auto& b = obj.AddComponent<ink::Button>();
  b.onClick = std::move(onClick);
  return b;
}

}  // namespace game::ui
