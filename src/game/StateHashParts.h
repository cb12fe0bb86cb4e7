#pragma once
// What the game adds to the state hash of replays: the fighters' and enemies' health, the
// saved values and the stage's counters.
namespace ink {
class StateHash;
}

namespace game {

void RegisterStateHashParts(ink::StateHash& hash);

}  // namespace game
