#pragma once
// The game's one palette: every kit (front end, shop, stage panels, advert screens) takes its
// ink and gold from here, so a text or a title reads the same on every screen.
#include "engine/math/Color.h"

namespace game::ui::palette {

inline constexpr ink::Color kInk = ink::Color::hex(0x2B2118);   // dark text and strokes on parchment
inline constexpr ink::Color kGold = ink::Color::hex(0xFFD166);  // prices, rewards, titles

}  // namespace game::ui::palette
