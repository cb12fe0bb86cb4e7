#pragma once
namespace ink {
class GameObject;
class World;
}  // namespace ink

namespace game {

class ControlsScreen;

// Builds the scene "Controls": the action rows over the menu's backdrop.
void buildControlsScene(ink::World& w);

// The screen itself (dim, frame, rows, buttons, status line) under `parent`, in its units
// (world units, the menu's view 12.8 x 7.2), drawn on the sorting layer `layer`.
ControlsScreen& BuildControlsPanel(ink::World& w, ink::GameObject* parent, const char* layer);

}  // namespace game
