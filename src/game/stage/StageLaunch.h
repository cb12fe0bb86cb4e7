#pragma once
// A stage asked for on the command line (`--stage N [--hard] [--weapon W]`):
// the run starts as usual (save loaded, singletons created) and the splash goes
// straight to "GamePlay" as a player past the first-run tutorial would.
namespace ink {
class Engine;
}  // namespace ink

namespace game {

class StageLaunch {
 public:
  StageLaunch(int stage, bool hard, int weapon) : stage_(stage), hard_(hard), weapon_(weapon) {}

  bool pending() const { return pending_; }
  // Writes the stage, series, map region, tutorial step and weapon into
  // GameManager, once.
  void apply();

  // Keeps the command line's launch in the engine for the splash, when it asks
  // for one (stage > 0).
  static void Prepare(ink::Engine& engine, int stage, bool hard, int weapon);

 private:
  int stage_;   // 1..61
  bool hard_;   // hard series
  int weapon_;  // 0..9, or -1 to keep the equipped one
  bool pending_ = true;
};

}  // namespace game
