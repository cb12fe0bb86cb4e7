#pragma once
// Builds the two stage windows of the map: a dimmed screen, the scroll with its ribbon and
// unfolding title bar, one page of ten stage buttons per region, the close button and (hard
// window) the gift button and panel.
#include "engine/core/GameObject.h"

namespace game {

class MapController;
class StageWindow;

void BuildStageWindow(ink::GameObject& root, StageWindow& window, MapController& map, bool hard);

}  // namespace game
