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
// The world map's border: an outer stroke and a thin inner one, for the normal and hard series.
inline constexpr ink::Color kMapFrame = ink::Color::hex(0x8A5A2A);
inline constexpr ink::Color kMapFrameInner = ink::Color::hex(0xC8A060);
inline constexpr ink::Color kMapFrameHard = ink::Color::hex(0x2A0E10);
inline constexpr ink::Color kMapFrameHardInner = ink::Color::hex(0x7A2A2A);

// The stage's HUD.
inline constexpr ink::Color kWhite = ink::Color::hex(0xFFFFFF);            // cooldown numbers, test frames
inline constexpr ink::Color kBuffAttackIcon = ink::Color::hex(0xFF8A3D);   // the attack buff's swords
inline constexpr ink::Color kBuffDefenseIcon = ink::Color::hex(0x6CB4EE);  // the defence buff's heart
inline constexpr ink::Color kHardRegion = ink::Color::hex(0xFFB199);       // region names of the hard map
// The pad's button badges on the HUD: the face buttons' usual colours, ink for the rest.
inline constexpr ink::Color kPadA = ink::Color::hex(0x3FA34D);
inline constexpr ink::Color kPadB = ink::Color::hex(0xD8432F);
inline constexpr ink::Color kPadX = ink::Color::hex(0x2F7BD8);
inline constexpr ink::Color kPadY = ink::Color::hex(0xE0A91B);
inline constexpr ink::Color kPadOther = ink::Color::hex(0x2B2118);
inline constexpr ink::Color kNoThanks = ink::Color::hex(0x6B5A48);  // the gift panel's quiet refusal

// Effects in the fight.
inline constexpr ink::Color kDamageNumber = ink::Color::hex(0xFFF3B0);     // damage numbers' warm white
inline constexpr ink::Color kDamageOutline = ink::Color::hex(0x3A0A0A);    // outline of damage numbers
inline constexpr ink::Color kHurtNumber = ink::Color::hex(0xFF5A4E);       // the fighter's own losses
inline constexpr ink::Color kBlood = ink::Color::hex(0xB3121B);            // blood drops as they fly
inline constexpr ink::Color kBloodDried = ink::Color::hex(0x7A0A10);       // blood drops as they fade
inline constexpr ink::Color kHealGlow = ink::Color::hex(0x7CFC9A);         // sparks of a heal
inline constexpr ink::Color kBuffAttackRing = ink::Color::hex(0xFF6B35);   // sparks of the attack buff
inline constexpr ink::Color kBuffDefenseRing = ink::Color::hex(0x5DADE2);  // sparks of the defence buff
inline constexpr ink::Color kHitSpark = ink::Color::hex(0xFFE9A8);         // streaks of a blow landing
inline constexpr ink::Color kBlastSpark = ink::Color::hex(0xFFB347);       // streaks of an explosion

// The developer scenes (the test scene, the enemy arena, the gallery).
inline constexpr ink::Color kTestInk = ink::Color::hex(0x111111);         // stick figures' strokes
inline constexpr ink::Color kTestRed = ink::Color::hex(0xE63946);         // the left figure and the fill test
inline constexpr ink::Color kTestTeal = ink::Color::hex(0x2A9D8F);        // the right figure
inline constexpr ink::Color kCaptionOutline = ink::Color::hex(0x1B1B1B);  // captions over the test stages
inline constexpr ink::Color kGallerySky = ink::Color::hex(0x6B7A8F);      // the gallery's backdrop
inline constexpr ink::Color kGalleryFloor = ink::Color::hex(0x4A5466);    // the gallery's floor

}  // namespace game::ui::palette
