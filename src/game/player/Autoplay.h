#pragma once
// A bot that plays the fighter for play-testing, balance runs and benchmarks.
// It presses the HUD buttons a player presses (through the touch service, so a
// refused press is refused for it too): it walks to the nearest enemy, strikes
// in reach, fires skills when they are ready, slides away from bombs and
// beams and drinks a potion when low. Against boss 4 it plays the pattern a
// player learns: it fights the others while the boss cannot be hurt, walks
// out from under the fireball fan, and strikes when the boss lies tired. It
// reads only the stage's state, so a seed gives the same play every time.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace ink {
class Engine;
class World;
}  // namespace ink

namespace game {

class EnemyController;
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
  // The slide leaves the fighter untouchable for its 0.5 s: pressed this long before a boss's
  // blow lands (s), it is still running when the blow comes. From kHoldFire before, the bot
  // presses no blow of its own: a press waiting in the combo would keep the slide from starting.
  static constexpr float kDodgeEarliest = 0.45f, kDodgeLatest = 0.05f, kHoldFire = 1.0f;
  static constexpr float kNoBlow = 1e9f;
  static constexpr float kBombRipe = 3.6f;  // s a bomb has lain before it may go off (fuse 4.2 s at least)
  // Boss 4 throws its fireballs from above its right side, falling left, down and right:
  static constexpr float kFanLeft = 1.6f;   // units left of the boss that the fan does not reach
  static constexpr float kFanRight = 4.8f;  // units right of the boss that it does not reach
  static constexpr float kFanFall = 0.7f;   // s the last fireball still falls after the throw ends

  int decisions = 0;  // decisions taken, for tests

  void Start() override;
  void Update() override;
  void OnDisable() override;
  const char* typeName() const override { return "Autoplay"; }

  // Installs the switch, its script binding and `--autoplay`.
  static void Install(ink::Engine& engine);
  // `--autoplay`: the bot on; headless it also reports the stage's result.
  static void Prepare(ink::Engine& engine, bool autoplay, bool headless);

 private:
  // What the bot sees of the stage in one decision.
  struct Sight {
    ink::GameObject* target = nullptr;  // the enemy to go for; nullptr: none a blow can hurt
    float targetReach = 0;              // units along x from which a blow reaches it
    bool ahead = false;                 // an enemy in reach on the side faced
    bool waiting = false;               // an enemy that cannot be hurt yet (tired boss 4 to come)
    int away = 0;                       // -1 or 1: the way away from a ripe bomb or a beam; 0 none
  };
  void think(PlayerController& p);
  // Slides through a boss's blow about to land or out from under boss 4's fireballs; false
  // when there is nothing to dodge.
  bool dodge(PlayerController& p, ink::Vec3 me, float blow);
  Sight look(PlayerController& p, ink::Vec3 me);
  // Goes for the target and strikes it: a skill when ready, else a blow.
  void strike(PlayerController& p, const Sight& sight, ink::Vec3 me, float blow);
  // -1 or 1: the way out from under boss 4's fireballs; 0 when none falls here.
  int fanEscape(float x);
  // Whether a blow can hurt this enemy now (boss 4 only while tired), and how far along x
  // the fighter may stand for the weapon to reach it (boss 4 lies sunk when tired).
  static bool canHurt(const EnemyController& ec);
  static float reachAlongX(float reach, ink::Vec3 me, ink::Vec3 enemy);
  // Whether this bomb has lain long enough to go off soon; the bot counts from when it
  // first saw it, as a player does.
  bool bombRipe(const ink::ObjectRef& bomb);
  // Seconds until a boss's close blow lands where the fighter stands (kNoBlow: none coming).
  float blowIn(ink::Vec3 me) const;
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
  float fanUntil_ = -1;                                  // s of game time: boss 4's fireballs fall until then
  float fanX_ = 0;                                       // x of boss 4 when it threw them
  std::vector<std::pair<ink::ObjectRef, float>> bombs_;  // bombs seen, with the game time first seen
};

}  // namespace game
