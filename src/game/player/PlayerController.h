#pragma once
// `PlayerController`: the player's fighter in "GamePlay" (tag "Player").
//
// Shared contract: the members below are read, written or called by the stage controller,
// the spawner, enemies, bosses, projectiles, bombs, coins and the scene builder. Their owner
// (player/) may add members freely but keeps these names and meanings.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/state/ClipBar.h"

namespace ink {
class TextMesh;
}  // namespace ink

namespace game {

class GamePlayController;

class PlayerController : public ink::Behaviour {
 public:
  // Scene wiring, set by the gameplay scene builder before the first frame.
  std::array<ink::CompRef<ink::TextMesh>, 3> texhMeshNumberCountdown;  // skill 1, skill 2, slide
  ink::CompRef<ClipBar> bloodPlayer;                                   // health bar (clip x)
  ink::CompRef<GamePlayController> target;                             // the stage controller
  ink::ObjectRef Boxskill1, Boxskill2, BoxSlide, BoxBigHealth, BoxHealth;  // HUD buttons
  std::array<ink::ObjectRef, 6> HandTutorial;  // walk left, walk right, attack, skill 1, skill 2, slide
  ink::ObjectRef bieutuongAttack, bieutuongThu;  // buff icons on the HUD, hidden
  ink::ObjectRef PlayerPhanThan;                 // the shadow clone, inactive
  ink::ObjectRef Tinker;                         // the fairy, inactive
  ink::ObjectRef EffStart;                       // the stage-start effect

  float HealthMaxPlayer = 500;  // CURRENT health; dead at <= 0
  float HealthMax = 500;        // health a revive restores
  float healthLocal = 0;        // maximum health, the bar's denominator
  bool PlayerisDeath = false;   // dead; ends the boss-stage reinforcements
  bool isBanra = false;         // flung by a boss; set and cleared by bosses
  bool isright = true;          // faces right
  int increaseCoin = 0;         // value given to each coin the fighter touches
  int damagePlayer = 0;         // damage per blow before move factors; copied by the clone
  int hesotangthu = 10;         // damage taken in tenths: 10, or 6 under the defence buff

  void Hit_Enemy(int damage) { (void)damage; }  // an enemy blow, arrow, bullet, beam or bomb
  void Reborn() {}                              // revive after the video paid out
  void countDownBlood() {}                      // level-up: recompute and refill health

  // On-screen controls.
  void Playergoleft() {}
  void Playergoright() {}
  void PlayerIdle() {}
  void OnclickAttack() {}
  void OnclickSkill1() {}
  void OnclickSkill2() {}
  void OnclickSlide() {}
  void OnclickHelpHealth() {}
  void OnclickHelpHealth1() {}

  const char* typeName() const override { return "PlayerController"; }
};

}  // namespace game
