#pragma once
// Small builders for the gameplay scene's screen-space pieces: sprites, labels
// and buttons in design pixels, all on the "UI" sorting layer.
#include <functional>
#include <string>

#include "engine/input/Button.h"
#include "engine/math/Vec2.h"

namespace ink {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace ink

namespace game {

ink::GameObject& UiNode(ink::GameObject& parent, const std::string& name, ink::Vec2 position);
ink::SpriteRenderer& UiSprite(ink::GameObject& parent, const std::string& name, const std::string& sprite,
                              ink::Vec2 position, int order = 0, ink::Vec2 size = {0, 0});
ink::TextMesh& UiText(ink::GameObject& parent, const std::string& name, const std::string& text, ink::Vec2 position,
                      float size, int order = 5);
// A pressable sprite: a touch area of `touch` design pixels, the sprite drawn
// at that size. Click buttons play the button sound and then call `onClick`.
ink::Button& UiButton(ink::GameObject& parent, const std::string& name, const std::string& sprite, ink::Vec2 position,
                      ink::Vec2 touch, std::function<void()> onClick, ink::Button::Mode mode = ink::Button::Mode::Click,
                      int order = 2);

void PlayButtonSound();

// A dimmed screen behind a panel; it also takes the touches meant for the HUD beneath.
void UiDim(ink::GameObject& panel, int order);
// A result panel's body under `panel`: the dim, the centre tab (a panel sprite of `size`) and
// what sits in it, both starting flat for the panel's EffectOfsystemWinLose to open. Returns
// the inside, where the panel's contents go.
ink::GameObject& UiResultBody(ink::GameObject& panel, float y, ink::Vec2 size, int order);
// One line of a result: an icon, its short label (a string key) and the number at the row's
// right end. Returns the number.
ink::TextMesh& UiResultLine(ink::GameObject& parent, const std::string& name, const std::string& icon,
                            const std::string& labelKey, float y, int order);

}  // namespace game
