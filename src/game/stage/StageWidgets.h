#pragma once
// The stage's own pieces on top of the interface kit's screen builders: buttons that play the
// button sound, and the result panels' body and lines (opened by EffectOfsystemWinLose).
#include <functional>
#include <string>

#include "game/ui/ScreenWidgets.h"

namespace game {

// A ui::screen::Press whose click plays the button sound first and then calls `onClick`.
ink::Button& StageButton(ink::GameObject& parent, const std::string& name, const std::string& sprite,
                         ink::Vec2 position, ink::Vec2 touch, std::function<void()> onClick,
                         ink::Button::Mode mode = ink::Button::Mode::Click, int order = 2);

void PlayButtonSound();

// A result panel's body under `panel`: the dim, the centre tab (a panel sprite of `size`) and
// what sits in it, both starting flat for the panel's EffectOfsystemWinLose to open. Returns
// the inside, where the panel's contents go.
ink::GameObject& ResultBody(ink::GameObject& panel, float y, ink::Vec2 size, int order);
// One line of a result: an icon, its short label (a string key) and the number at the row's
// right end. Returns the number.
ink::TextMesh& ResultLine(ink::GameObject& parent, const std::string& name, const std::string& icon,
                          const std::string& labelKey, float y, int order);

}  // namespace game
