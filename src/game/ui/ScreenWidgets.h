#pragma once
// Builders for screen-space pieces (the stage's HUD and panels, the training room, the loading
// screen): sprites, labels and touch areas in design pixels, all on the "UI" sorting layer.
#include <functional>
#include <string>

#include "engine/input/Button.h"
#include "engine/math/Vec2.h"

namespace ink {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace ink

namespace game::ui::screen {

ink::GameObject& Node(ink::GameObject& parent, const std::string& name, ink::Vec2 position);
ink::SpriteRenderer& Sprite(ink::GameObject& parent, const std::string& name, const std::string& sprite,
                            ink::Vec2 position, int order = 0, ink::Vec2 size = {0, 0});
// Light parchment text with a deep-ink outline.
ink::TextMesh& Label(ink::GameObject& parent, const std::string& name, const std::string& text, ink::Vec2 position,
                     float size, int order = 5);
// A pressable sprite: a touch area of `touch` design pixels, the sprite drawn at that size.
// `onClick` is called as given (no sound: see StageButton for the stage's buttons).
ink::Button& Press(ink::GameObject& parent, const std::string& name, const std::string& sprite, ink::Vec2 position,
                   ink::Vec2 touch, std::function<void()> onClick, ink::Button::Mode mode = ink::Button::Mode::Click,
                   int order = 2);
// A dimmed screen behind a panel; it also takes the touches meant for the HUD beneath.
void Dim(ink::GameObject& panel, int order);

}  // namespace game::ui::screen
