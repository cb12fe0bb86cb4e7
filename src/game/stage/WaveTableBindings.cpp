/*
 * Publishes the stage wave table to scripts as fixed text, in one pass over stages, waves and ids
 * at registration.
 */
#include <string>

#include "engine/script/ScriptRegistry.h"
#include "game/stage/StageBindings.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

// The getter owns its copy of the text, so it outlives the loop's strings; the empty second member
// leaves the name without a setter.
ink::GlobalField Constant(std::string text) {
  return {[text = std::move(text)] { return text; }, {}};
}

std::string Count(size_t n) { return std::to_string(n); }

}  // namespace

void RegisterWaveTableBindings(ink::ScriptRegistry& reg) {
  // The table never changes after start-up, so every name reads a fixed text.
  const WaveTable& table = GameManager::Sinh;
  const std::string base = "GameManager.Sinh";
  reg.globalList(base, table);
  reg.global(base + ".Count", Constant(Count(table.size())));
  for (size_t s = 0; s < table.size(); ++s) {
    // Stage numbers start at 1 and s at 0, so stage 1 is read as Sinh[0].
    const std::string stage = base + "[" + std::to_string(s) + "]";
    reg.global(stage + ".Count", Constant(Count(table[s].size())));
    for (size_t w = 0; w < table[s].size(); ++w) {
      const std::string wave = stage + "[" + std::to_string(w) + "]";
      std::string list;
      for (size_t k = 0; k < table[s][w].size(); ++k) {
        const std::string id = std::to_string(table[s][w][k]);
        // The comma goes before each id but the first: 3, 5, 3 gives "3,5,3", and an empty wave
        // gives an empty text.
        list += (k ? "," : "") + id;
        reg.global(wave + "[" + std::to_string(k) + "]", Constant(id));
      }
      reg.global(wave + ".Count", Constant(Count(table[s][w].size())));
      reg.global(wave, Constant(list));
    }
  }
}

}  // namespace game
