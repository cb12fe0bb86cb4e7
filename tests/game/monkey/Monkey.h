#pragma once
// A seeded random player: taps whatever is on screen and pressable (menu buttons, map stages,
// shop rows, HUD buttons), holds some presses as a thumb on a walk button would, switches scenes
// and waits, and after every event checks what must always hold. The same seed plays the same
// events. The first broken rule stops it and is reported with the seed and the event number.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/app/Engine.h"

namespace game::testing {

struct MonkeyReport {
  long events = 0;            // events played
  long taps = 0;              // presses on an object
  long sceneSwitches = 0;     // scenes loaded by the monkey itself
  long steps = 0;             // logic steps run
  double fighterSeconds = 0;  // game seconds a living fighter was watched for freezing
  std::vector<std::string> scenesSeen;
  std::string fault;  // "" when every rule held
};

class Monkey {
 public:
  Monkey(ink::Engine& engine, uint64_t seed) : engine_(engine), rng_(seed), seed_(seed) {}

  // Plays `events` events or stops at the first fault.
  MonkeyReport play(long events);
  // The first rule broken now ("" when all hold); called after every event.
  std::string brokenRule();

 private:
  void tapSomething();
  void switchScene();
  void wait(int frames);
  void step();
  std::string frozenFighter();
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  ink::Engine& engine_;
  std::mt19937_64 rng_;
  uint64_t seed_;
  MonkeyReport report_;
  // The fighter's animation clock, to tell a frozen figure from one that is only standing.
  uint64_t fighterId_ = 0;
  float fighterTrack_ = -1.0f;
  std::string fighterAnim_;
  double fighterSince_ = 0.0;  // game seconds when the clock last moved
  double fighterSeen_ = -1.0;  // game seconds of the last check with a living fighter
};

}  // namespace game::testing
