#pragma once

namespace ink {
class Templates;
}

namespace game {

// Object templates of the stage art: "BG/0" … "BG/5" (three parallax layers each) and
// "Weather/0" … "Weather/2" (rain, snow, drifting leaves).
void registerArtTemplates(ink::Templates& templates);

// Camera x at which every background layer is centred (the middle of the camera's range).
constexpr float kBackgroundCentreX = 7.0f;
constexpr float kFloorY = -3.2f;  // world y of the line the fighters stand on

}  // namespace game
