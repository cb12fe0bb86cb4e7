#pragma once
// The size the display really gave a window, in screen points, as the display server reports
// it. SDL records the size it asked for: without a window manager, a desktop full screen is
// recorded at the screen's size while the window stays as it was, and a game laid out for the
// recorded size would be cut. nullopt where the display server cannot be asked.
#include <optional>

#include "engine/math/Vec2.h"

struct SDL_Window;

namespace ink {

std::optional<Vec2> realWindowSize(SDL_Window* window);

}  // namespace ink
