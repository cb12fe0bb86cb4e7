#include "game/scenes/ControlsOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "game/controls/ControlsScreen.h"
#include "game/scenes/ControlsScene.h"

namespace game {

void ControlsOverlayFit::apply() {
  ink::Camera* cam = world().service<ink::Camera>();
  const ink::Vec2 screen = cam ? cam->screenSize() : ink::Vec2{1280, 720};
  const float scale = std::min({unitPixels, screen.x / panelUnits.x, screen.y / panelUnits.y});
  gameObject().setLocalPosition({screen.x / 2, screen.y / 2, 0});
  gameObject().setLocalScale({scale, scale});
}

ControlsScreen& OpenControlsOverlay(ink::GameObject& canvas) {
  ink::World& w = canvas.world();
  ink::GameObject& overlay = w.create("ControlsOverlay", &canvas);
  overlay.AddComponent<ControlsOverlayFit>();
  // Above the pause panel, which is on the "UI" layer: drawn over it and taking its touches.
  ControlsScreen& screen = BuildControlsPanel(w, &overlay, "Overlay");
  screen.closes = overlay;
  return screen;
}

}  // namespace game
