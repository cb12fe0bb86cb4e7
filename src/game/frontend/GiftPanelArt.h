#pragma once
// The look of a gift offer panel, shared by the map, the hard stage window and
// the win panel: a dimmed screen that swallows touches, a scroll with a ribbon,
// the five gift pictures, the watch button and the late no-thanks button. Built
// in design pixels under a node scaled by `unit` (1 under a ScreenSpace root,
// 1/72 in world space).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

class GiftOffer;

struct GiftPanelLayout {
  std::string prefix;  // button names: "btn-<prefix>-video", "btn-<prefix>-nothanks"
  float unit = 1.0f;   // parent units per design pixel
  int order = 0;       // first order in the "Overlay" layer
  std::function<void()> onWatch;
  std::function<void()> onNothanks;
};

void BuildGiftPanelArt(ink::GameObject& root, GiftOffer& offer, const GiftPanelLayout& layout);

}  // namespace game
