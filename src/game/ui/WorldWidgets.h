#pragma once
// The interface kit's builders for world-space screens (the shop): nodes, sprites, texts,
// panels and buttons in the interface skin (parchment, ink-brown outlines, gold accents).
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Canvas.h"
#include "game/ui/Palette.h"

namespace ink {
class GameObject;
class ShapeRenderer;
class SpriteRenderer;
class TextMesh;
class World;
}  // namespace ink

namespace game::ui::world {

// Palette of the interface skin.
inline constexpr ink::Color kInk = palette::kInk;            // dark text on parchment
inline constexpr ink::Color kCream = palette::kCreamOnWood;  // light text on dark
inline constexpr ink::Color kGold = palette::kGold;          // prices and titles
inline constexpr ink::Color kParchment = palette::kParchmentPale;
inline constexpr ink::Color kBar = palette::kWood;  // top bar and frames

// Touch priorities: rows < the strips that hide scrolled rows < bar buttons <
// dialogs.
inline constexpr int kRowPriority = 0;
inline constexpr int kCoverPriority = 1;
inline constexpr int kBarPriority = 2;
inline constexpr int kDialogPriority = 10;

ink::GameObject& Node(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 local);
ink::SpriteRenderer& Sprite(ink::GameObject& obj, const std::string& name, ink::Vec2 size, int order,
                            const char* layer = "UI");
// A child holding one sprite.
ink::GameObject& SpriteNode(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 local,
                            const std::string& spriteName, ink::Vec2 size, int order, const char* layer = "UI");
ink::TextMesh& Text(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 local,
                    const std::string& value, float size, ink::Color color, int order,
                    ink::TextAlign align = ink::TextAlign::Center, const char* layer = "UI");
ink::ShapeRenderer& Panel(ink::GameObject& obj, ink::Vec2 size, ink::Color fill, ink::Color outline, int order,
                          const char* layer = "UI");
// A pressable object: collider of `size`, a Button calling `onClick`, and its
// sprite (when `spriteName` is not empty).
ink::GameObject& Button(ink::World& w, const std::string& name, ink::GameObject* parent, ink::Vec3 local,
                        const std::string& spriteName, ink::Vec2 size, int order, std::function<void()> onClick,
                        int priority = kRowPriority, const char* layer = "UI");
// A pointing hand below a target, bobbing; hidden until the tutorial shows it.
ink::GameObject& Hand(ink::World& w, const std::string& name, ink::GameObject* target);
// Where a hand sits under a target (its local position there): the fingertip under the
// middle of the target's touch area, reaching just over its lower rim at the top of the bob,
// so the label in the middle stays readable.
ink::Vec3 HandSpot(const ink::GameObject* target);

}  // namespace game::ui::world
