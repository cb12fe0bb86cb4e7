#pragma once
// Script access to the stage's classes and to the wave table, under their own
// names.
namespace ink {
class ScriptRegistry;
}

namespace game {

// "GameManager.Sinh.Count", "GameManager.Sinh[s].Count",
// "GameManager.Sinh[s][w]" (the wave as a comma list) and
// "GameManager.Sinh[s][w][k]", indices from 0 as in the table.
void RegisterWaveTableBindings(ink::ScriptRegistry& reg);
void RegisterStageBindings(ink::ScriptRegistry& reg);

}  // namespace game
