#pragma once
// What the game adds to the state hash of replays: the fighters' and enemies' health, the
// saved values, the stage's counters and the remote values in force.
namespace ink {
class StateHash;
}

namespace game {

void RegisterStateHashParts(ink::StateHash& hash);

}  // namespace game
