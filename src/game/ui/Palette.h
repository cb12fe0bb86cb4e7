#pragma once
// The game's one palette: every kit (front end, shop, stage panels, advert screens) takes its
// colours from here, so a text or a title reads the same on every screen.
#include "engine/math/Color.h"

namespace game::ui::palette {

inline constexpr ink::Color kInk = ink::Color::hex(0x2B2118);            // dark text and strokes on parchment
inline constexpr ink::Color kGold = ink::Color::hex(0xFFD166);           // prices, rewards, titles
inline constexpr ink::Color kInkDeep = ink::Color::hex(0x1B1410);        // outlines of light text on stage panels
inline constexpr ink::Color kInkSoft = ink::Color::hex(0x3A2E2A);        // body text on parchment
inline constexpr ink::Color kBloodRed = ink::Color::hex(0x8C1C13);       // a second, loud line of a title
inline constexpr ink::Color kParchment = ink::Color::hex(0xFFF4DC);      // light text on stage panels, washes
inline constexpr ink::Color kCream = ink::Color::hex(0xFFF6E4);          // light text of the menus
inline constexpr ink::Color kCreamOnWood = ink::Color::hex(0xF6EBD9);    // light text on the shop's wood
inline constexpr ink::Color kParchmentPale = ink::Color::hex(0xF3E3C3);  // the shop's cards
inline constexpr ink::Color kWood = ink::Color::hex(0x2E2018);           // the shop's top bar, frames, outlines
inline constexpr ink::Color kNight = ink::Color::hex(0x0E0E14);          // the screen behind a house advert

}  // namespace game::ui::palette
