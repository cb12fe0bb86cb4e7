#pragma once
#include "engine/app/App.h"

namespace game {

// Everything the game plugs into the engine: scenes, templates, script bindings, tools.
ink::GameHooks hooks();

}  // namespace game
