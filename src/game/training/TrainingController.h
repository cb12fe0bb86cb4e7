#pragma once
// `TrainingController`: the training room. The player picks an owned weapon (at its current
// upgrade), the enemies to face (a regular type or a boss already beaten, one to five, standing
// still, walking or fighting back), the place and the fighter's immunity, then fights as long as
// they like: fallen enemies come back, a fallen fighter stands up again. Nothing here is earned
// or lost: the record's saved fields are kept as the room found them, so the save never changes.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/state/SaveGameController.h"

namespace ink {
class TextMesh;
}

namespace game {

class PlayerController;

class TrainingController : public ink::Behaviour {
 public:
  enum Foe { Still = 0, Walk = 1, Fight = 2 };
  static constexpr int kMaxCount = 5;
  static constexpr int kRegions = 6;
  static constexpr float kRespawnDelay = 1.5f;  // s of game time after the last enemy falls
  static constexpr float kReviveDelay = 1.5f;   // s after the fighter falls
  static constexpr float kLeaveDelay = 0.2f;    // s from the touch to the map, as the map's buttons

  int weapon = 0;         // owned weapon 0..9 fought with
  int enemyType = 0;      // 0..24 regular, 25..30 a boss already beaten
  int count = 1;          // enemies at a time, 1..5
  int behaviour = Fight;  // Foe
  bool immune = false;    // the fighter takes no damage
  int place = 0;          // the region whose background is shown, 0..5
  bool fighting = false;  // the enemies are out; the setup panel is closed

  // Scene wiring.
  ink::ObjectRef Setup;    // the setup panel
  ink::ObjectRef pointBg;  // the background's parent
  ink::CompRef<PlayerController> Player;
  ink::CompRef<ink::TextMesh> texhMeshWeapon, texhMeshEnemy, texhMeshCount, texhMeshPlace;
  std::array<ink::ObjectRef, 3> btnBehaviour;  // still, walk, fight back; the picked one is lit
  ink::ObjectRef btnImmune;
  // Builds a fighter for the current weapon and wires it to the HUD (set by the scene).
  std::function<PlayerController*(ink::World&)> makeFighter;

  // The owned weapons and the enemies on offer, in list order.
  static std::vector<int> Weapons();
  static std::vector<int> Enemies();
  static bool BossBeaten(int type);

  // False (with a toast) for a weapon not owned: the room lends nothing.
  bool SelectWeapon(int id);
  bool SelectEnemy(int type);
  void OnclickWeapon(int step);
  void OnclickEnemy(int step);
  void OnclickCount(int step);
  void OnclickBehaviour(int foe);
  void OnclickImmune();
  void OnclickPlace(int step);
  void OnclickStart();  // closes the setup and sends the enemies
  void OnclickSetup();  // calls the enemies off and opens the setup
  void OnclickLeave();  // back to the map
  void Refresh();       // shows the current choices

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  const char* typeName() const override { return "TrainingController"; }

 private:
  void spawnEnemies();
  void clearEnemies();
  void showPlace();
  void rebuildFighter();
  void buttonSound() const;

  SaveGameController::Snapshot kept_;     // the saved fields as the room found them
  int stageBefore_ = 1;                   // GameManager::stage, restored on leaving
  float respawnAt_ = -1, reviveAt_ = -1;  // game time of the next wave and revive; -1 none
};

}  // namespace game
