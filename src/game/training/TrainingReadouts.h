#pragma once
// What the training room measures: the damage of the last blow, the damage per second over
// the last 5 s of game time, the combo step, the chaining window (a bar under the fighter,
// lit exactly while a press would chain the next step) and the cooldowns in seconds. Blows are
// read from the enemies' health, so every kind of hit counts: blows, shots, skills, the clone.
#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectId.h"
#include "engine/core/ObjectRef.h"

namespace ink {
class TextMesh;
}

namespace game {

class TrainingController;

class TrainingReadouts : public ink::Behaviour {
 public:
  static constexpr float kDpsWindow = 5.0f;  // s of game time
  static constexpr float kBarBelow = 0.35f;  // world units under the fighter's feet

  ink::CompRef<TrainingController> room;
  ink::CompRef<ink::TextMesh> texhMeshLastBlow, texhMeshDps, texhMeshCombo, texhMeshCooldowns;
  ink::ObjectRef ComboBar;  // the chaining window; shown while a press would chain
  ink::ObjectRef Texts;     // the readouts' lines, shown while the enemies are out

  int lastBlow() const { return lastBlow_; }
  float damagePerSecond() const;
  bool chainBarOpen() const;

  void LateUpdate() override;
  const char* typeName() const override { return "TrainingReadouts"; }

 private:
  void readBlows(float now);
  void showTexts();
  void placeBar();

  std::unordered_map<ink::ObjectId, float> health_;  // each enemy's health at the last look
  std::deque<std::pair<float, int>> blows_;          // (game time, damage) within the window
  int lastBlow_ = 0;
  float now_ = 0;
};

}  // namespace game
