#pragma once
// The touch layout mode of the scene "Controls": a stage background, a copy of each HUD touch
// button, the selection frame with its resize handle, the tools and the status line, all hidden
// until the mode opens. Built by the scene; run by LayoutEditor.
#include <vector>

#include "engine/core/ObjectRef.h"

namespace ink {
class World;
}

namespace game {

class LayoutEditor;

// `covered`: what the mode hides while it is up (the list of actions and its backdrop).
LayoutEditor& BuildLayoutEditor(ink::World& w, std::vector<ink::ObjectRef> covered);

}  // namespace game
