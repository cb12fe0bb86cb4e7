/*
 * Builds the world-space pieces of the interface skin, with sorting layer and order chosen by the
 * caller. Node places an object, and the sprite, text, panel and button builders add their parts
 * through the shared Widgets helpers. Hand puts a bobbing picture under a target at the spot
 * HandSpot works out from the target's touch area.
 */
#include "game/ui/WorldWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/ui/Widgets.h"

namespace game::ui::world {

using namespace ink;

GameObject& Node(World& w, const std::string& name, GameObject* parent, Vec3 local) {
  GameObject& o = w.create(name, parent);
  o.setLocalPosition(local);
  return o;
}

SpriteRenderer& Sprite(GameObject& obj, const std::string& name, Vec2 size, int order, const char* layer) {
  return SpriteOn(obj, name, size, {layer, order});
}

GameObject& SpriteNode(World& w, const std::string& name, GameObject* parent, Vec3 local, const std::string& spriteName,
                       Vec2 size, int order, const char* layer) {
  GameObject& o = Node(w, name, parent, local);
  Sprite(o, spriteName, size, order, layer);
  return o;
}

TextMesh& Text(World& w, const std::string& name, GameObject* parent, Vec3 local, const std::string& value, float size,
               Color color, int order, TextAlign align, const char* layer) {
  GameObject& o = Node(w, name, parent, local);
  auto& t = TextOn(o, value, "display", size, color, {layer, order}, align);
  // Light text gets a dark outline so it reads on the wooden background.
  bool light = color.r + color.g + color.b > 1.5f;
  t.style.outline = kBar;
  // Light means that the three channels add up to more than 1.5: kGold comes to about 2.2 and gets
  // an outline, kInk to about 0.4 and gets a width of 0, which leaves the colour set above without
  // effect.
  t.style.outlineWidth = light ? size * 0.1f : 0.0f;
  return t;
}

ShapeRenderer& Panel(GameObject& obj, Vec2 size, Color fill, Color outline, int order, const char* layer) {
  auto& p = ShapeOn(obj, ShapeRenderer::Kind::RoundedRect, size, fill, {layer, order});
  // Replaces the fully round ends that ShapeOn gives a rounded rectangle with a small fixed
  // radius, whatever the panel's size.
  p.cornerRadius = 0.18f;
  p.outline = outline;
  // A fully transparent outline colour is the way to ask for a panel without a border.
  p.outlineWidth = outline.a > 0 ? 0.06f : 0.0f;
  return p;
}

GameObject& Button(World& w, const std::string& name, GameObject* parent, Vec3 local, const std::string& spriteName,
                   Vec2 size, int order, std::function<void()> onClick, int priority, const char* layer) {
  GameObject& o = Node(w, name, parent, local);
  // With an empty name the object is a bare touch area; the collider and the handler are added
  // either way.
  if (!spriteName.empty()) Sprite(o, spriteName, size, order, layer);
  PressOn(o, size, priority, std::move(onClick));
  return o;
}

namespace {
constexpr float kHandBob = 0.22f;  // units the hand rises and falls
}

Vec3 HandSpot(const GameObject* target) {
  constexpr float kTipAbove = 0.47f;   // units from the hand's centre up to its fingertip
  constexpr float kTipAside = -0.03f;  // units from the hand's centre across to its fingertip
  constexpr float kReach = 0.14f;      // units the fingertip reaches over the rim at the top
  // Stands in for the touch area when the target is null or has no collider: one unit square,
  // centred on the target.
  Vec2 size{1, 1}, offset{0, 0};
  if (const auto* tc = target ? target->GetComponent<TouchCollider>() : nullptr) {
    size = tc->size;
    offset = tc->offset;
  }
  const float rim = offset.y - size.y * 0.5f;
  // For a 1 by 1 area without offset the rim is at -0.5 and the hand's centre at -0.5 + 0.14 -
  // 0.22 - 0.47 = -1.05. At the top of the bob the fingertip is then at -1.05 + 0.22 + 0.47 =
  // -0.36, which is 0.14 over the rim.
  return {offset.x - kTipAside, rim + kReach - kHandBob - kTipAbove, 0};
}

GameObject& Hand(World& w, const std::string& name, GameObject* target) {
  GameObject& h = Node(w, name, target, HandSpot(target));
  GameObject& art = SpriteNode(w, "art", &h, {0, 0, 0}, "ui/hand", {1.0f, 1.0f}, 600, "Overlay");
  // The endless bob moves the child, not the hand's own node, so that node can be placed at
  // another spot without the tween overwriting it. kHandBob is also taken off in HandSpot; the two
  // must stay equal for the reach to hold.
  Tweens::localMoveY(art, kHandBob, 0.45f).relative().loops(-1, LoopType::Yoyo);
  h.SetActive(false);
  return h;
}

}  // namespace game::ui::world
