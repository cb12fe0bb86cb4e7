#pragma once
// `SystemLose`: the lose panel ("systemLose"). Shows the stage's result, saves
// at once, and leads to the map, a replay, or a revive for a rewarded video
// (offered once per stage).
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace ink {
class Templates;
class TextMesh;
}  // namespace ink

namespace game {

class GamePlayController;

class SystemLose : public ink::Behaviour {
 public:
  ink::CompRef<ink::TextMesh> texhMeshCoin;             // coins picked up in the stage
  ink::CompRef<ink::TextMesh> textMeshKill;             // enemies killed in the stage
  ink::CompRef<GamePlayController> gamePlayController;  // set by the stage controller
  ink::ObjectRef btnReborn;                             // the revive button

  void Start() override;
  void OnclickMap();
  void OnclickReplay();
  void OnClickReborn();

  const char* typeName() const override { return "SystemLose"; }
};

// Registers the "systemLose" template: dimmed screen, panel, result, map,
// replay and revive.
void RegisterLoseTemplate(ink::Templates& templates);

}  // namespace game
