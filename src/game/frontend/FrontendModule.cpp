#include "engine/app/Engine.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/Modules.h"
#include "game/frontend/FrontendBindings.h"
#include "game/frontend/HandController.h"

namespace game {

namespace {
// The pointing hand the map places during the first-run tutorial.
void BuildHandTutorial(ink::GameObject& root) {
  auto& sr = root.AddComponent<ink::SpriteRenderer>("ui/hand");
  sr.size = {1.2f, 1.2f};
  sr.sortingLayer = "Overlay";
  sr.orderInLayer = 300;
  root.AddComponent<HandController>();  // told where to bob by the map
}
}  // namespace

void installFrontend(ink::Engine& engine) {
  engine.templates.add("HandTutorial", BuildHandTutorial);
  RegisterFrontendBindings(engine.registry);
}

}  // namespace game
