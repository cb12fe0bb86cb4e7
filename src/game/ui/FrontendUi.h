#pragma once
// Small builders for the front-end scenes (menu, map, stage windows, gift panels): sprites,
// labels and buttons with the look every screen shares. Units are those of the parent's space
// (world units on the map and the menu, design pixels under a ScreenSpace root).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "game/ui/Palette.h"
#include "game/ui/Widgets.h"

namespace ink {
class SpriteRenderer;
class TextMesh;
class World;
}  // namespace ink

namespace game::ui {

// The parchment-ink palette of the menus.
inline constexpr ink::Color kInk = palette::kInk;
inline constexpr ink::Color kCream = palette::kCream;
inline constexpr ink::Color kGold = palette::kGold;

ink::GameObject& Node(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 pos = {});
// A sprite drawn at `size` ({0,0} = natural size).
ink::SpriteRenderer& Sprite(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& sprite,
                            ink::Vec3 pos, ink::Vec2 size, Look look);
// A centred line of text with an ink outline.
ink::TextMesh& Label(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& text,
                     ink::Vec3 pos, float height, ink::Color color, Look look, const char* font = "display");
// A sprite that can be pressed: a touch collider of the drawn size and a click handler. The
// handler is called on release over the button, as with every button of the game.
ink::GameObject& Button(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& sprite,
                        ink::Vec3 pos, ink::Vec2 size, Look look, std::function<void()> onClick);
// A translucent black layer over the whole screen that takes every touch meant for what lies
// below it (behind dialogs).
ink::GameObject& Dim(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec2 size, float alpha,
                     Look look);
// Enables or disables the touch collider of an object (locks and unlocks a button).
void SetTouchable(ink::GameObject* obj, bool on);
bool Touchable(const ink::GameObject* obj);

}  // namespace game::ui
