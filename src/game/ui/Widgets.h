#pragma once
// The interface kit's primitives: a child node, and a sprite, a shape, a line of text or a
// touch area put on an object, each drawn with a Look (sorting layer and order). Every screen
// (front end, shop, stage panels, advert screens) builds its tree from these.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Canvas.h"
#include "engine/scene/TextMesh.h"

namespace ink {
class Button;
class GameObject;
class SpriteRenderer;
}  // namespace ink

namespace game::ui {

struct Look {
  const char* layer = "UI";  // sorting layer
  int order = 0;             // order in that layer
};

// A child of `parent` at `at` (the parent's units).
ink::GameObject& Child(ink::GameObject& parent, const std::string& name, ink::Vec2 at = {});
// A sprite drawn at `size` ({0,0} = natural size).
ink::SpriteRenderer& SpriteOn(ink::GameObject& obj, const std::string& sprite, ink::Vec2 size, Look look);
// A filled shape; a rounded rectangle gets fully round ends (callers may set another radius).
ink::ShapeRenderer& ShapeOn(ink::GameObject& obj, ink::ShapeRenderer::Kind kind, ink::Vec2 size, ink::Color color,
                            Look look);
// A line of text, without outline (callers add one where the text sits on a picture).
ink::TextMesh& TextOn(ink::GameObject& obj, std::string text, const char* font, float size, ink::Color color, Look look,
                      ink::TextAlign align = ink::TextAlign::Center);
// A touch area of `size` with a click handler, called on release over it.
ink::Button& PressOn(ink::GameObject& obj, ink::Vec2 size, int priority, std::function<void()> onClick);

}  // namespace game::ui
