/*
 * Assembles the objects of the front-end scenes: each builder creates a node under the given
 * parent, then passes it to the Widgets helpers, which add the sprite, shape, text or touch parts.
 * Nothing is kept between calls, so callers hold the returned references if they want to adjust a
 * piece later. SetTouchable and Touchable work afterwards on the collider that Button or Dim put
 * on an object.
 */
#include "game/ui/FrontendUi.h"

#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"

namespace game::ui {

namespace {
// A label 40 units high is placed 40 * 0.35 = 14 units lower than the point asked for.
constexpr float kBaselineDrop = 0.35f;  // share of the text height from the capitals' middle to the baseline
}  // namespace

ink::GameObject& Node(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 pos) {
  ink::GameObject& obj = w.create(name, parent);
  obj.setLocalPosition(pos);
  return obj;
}

ink::SpriteRenderer& Sprite(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& sprite,
                            ink::Vec3 pos, ink::Vec2 size, Look look) {
  return SpriteOn(Node(w, name, parent, pos), sprite, size, look);
}

ink::TextMesh& Label(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& text,
                     ink::Vec3 pos, float height, ink::Color color, Look look, const char* font) {
  // Text hangs on its baseline: lowered so that `pos` is the middle of its capitals.
  ink::GameObject& obj = Node(w, name, parent, {pos.x, pos.y - height * kBaselineDrop, pos.z});
  auto& tm = TextOn(obj, text, font, height, color, look);
  tm.style.outline = kInk;
  // The width follows the height, so large and small labels keep the same proportions: 3.6 units
  // at a height of 40.
  tm.style.outlineWidth = height * 0.09f;
  tm.style.shadow = ink::Color(0, 0, 0, 0.35f);
  return tm;
}

ink::GameObject& Button(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& sprite,
                        ink::Vec3 pos, ink::Vec2 size, Look look, std::function<void()> onClick) {
  ink::GameObject& obj = Sprite(w, name, parent, sprite, pos, size, look).gameObject();
  // The collider gets `size` as given, so pass a real one here: {0,0} draws the sprite at its
  // natural size but hands the same zero size to the collider.
  PressOn(obj, size, 0, std::move(onClick));
  return obj;
}

ink::GameObject& Dim(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec2 size, float alpha,
                     Look look) {
  ink::GameObject& obj = Node(w, name, parent);
  ShapeOn(obj, ink::ShapeRenderer::Kind::Rect, size, ink::Color(0.05f, 0.03f, 0.02f, alpha), look);
  obj.AddComponent<ink::TouchCollider>(size);
  return obj;
}

// Switches the collider alone; dimming and the refusal shake come with SetLocked. A null object or
// one without a collider is left as it is.
void SetTouchable(ink::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* c = obj->GetComponent<ink::TouchCollider>()) c->setEnabled(on);
}

// A null object or one without a collider counts as not touchable.
bool Touchable(const ink::GameObject* obj) {
  const ink::TouchCollider* c = obj ? obj->GetComponent<ink::TouchCollider>() : nullptr;
  return c && c->enabled();
}

}  // namespace game::ui
