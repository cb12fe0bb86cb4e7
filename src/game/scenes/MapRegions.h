#pragma once
// The six lands of the world map, in stage order, matching the stage backgrounds BG/0..5.
#include "engine/math/Vec2.h"

namespace game {

struct MapRegion {
  const char* name;
  ink::Vec2 position;  // world units, inside the 4:3 part of the screen
};

inline constexpr MapRegion kMapRegions[6] = {
    {"Bamboo Forest", {1.5f, 2.3f}}, {"Mountain Temple", {4.9f, 1.25f}}, {"Desert Fortress", {1.8f, -0.7f}},
    {"Snowfields", {-1.7f, 0.35f}},  {"Burning City", {-4.9f, 1.5f}},    {"Demon Land", {-4.4f, -1.75f}},
};

}  // namespace game
