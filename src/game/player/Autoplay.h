#pragma once
// A bot that plays the fighter for play-testing, balance runs and benchmarks.
// It presses the HUD buttons a player presses (through the touch service, so a
// refused press is refused for it too): it walks to the nearest enemy, strikes
// in reach, fires skills when they are ready, slides away from bombs and
// beams and drinks a potion when low. It reads only the stage's state, so a
// seed gives the same play every time.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace ink {
class Engine;
class World;
struct AppOptions;
}  // namespace ink

namespace game {

class PlayerController;

// The switch, one per engine: `--autoplay` or `set Autoplay.enabled 1`.
struct AutoplaySwitch {
  bool enabled = false;
  bool report = false;  // prints one line when the stage is won or lost (balance runs)
};

class Autoplay : public ink::Behaviour {
 public:
  static constexpr float kThinkEvery = 0.1f;   // s of game time between decisions
  static constexpr float kLowHealth = 0.35f;   // fraction of the maximum that calls for a potion
  static constexpr float kDangerRange = 2.2f;  // units: a bomb this close is slid away from
  static constexpr float kReachShare = 0.85f;  // walks until the enemy is this share of the reach away

  int decisions = 0;  // decisions taken, for tests

  void Start() override;
  void Update() override;
  void OnDisable() override;
  const char* typeName() const override { return "Autoplay"; }

  // Installs the switch, its script binding and `--autoplay`.
  static void Install(ink::Engine& engine);
  static void Prepare(ink::Engine& engine, const ink::AppOptions& options);

 private:
  void think(PlayerController& p);
  void walk(int dir);  // -1 left, 1 right, 0 stand
  bool tap(const char* button);
  void reportOnce(PlayerController& p);
  ink::GameObject* hud(const char* name);

  int walking_ = 0;
  float nextThink_ = 0;
  float startTime_ = 0;
  int stage_ = 0, level_ = 0;  // as the stage began
  float lowest_ = 1;           // lowest share of the maximum health seen
  bool reported_ = false;
};

}  // namespace game
